// SPDX-License-Identifier: GPL-3.0-or-later
// Which check runs on which block, with the rules of the single tax payment.
#include "documentcheck.h"

#include "amount.h"
#include "checks.h"

#include <QStringList>

namespace requisites {

namespace {

// The requisites of the single tax payment to the tax service (order 107н as amended by 199н of
// 30.12.2022; the recipient account of the Federal Treasury for the tax service).
constexpr QStringView taxServiceAccount = u"03100643000000018500";
constexpr QStringView singleTaxPaymentCode = u"18201061201010000510";

struct FieldName {
    QStringView alias;
    QStringView name;
};

// The fields in the order of the form, with the names a summary gives them.
constexpr FieldName fieldNames[] = {
    { u"<ИНН1>", u"ИНН плательщика" },
    { u"<КПП1>", u"КПП плательщика" },
    { u"<Сумма1>", u"Сумма" },
    { u"<Сч.N1>", u"Счет плательщика" },
    { u"<БИК1>", u"БИК банка плательщика" },
    { u"<СЧ.N2>", u"Корр. счет банка плательщика" },
    { u"<БИК2>", u"БИК банка получателя" },
    { u"<Сч.N4>", u"Корр. счет банка получателя" },
    { u"<Сч.N5>", u"Счет получателя" },
    { u"<ИНН2>", u"ИНН получателя" },
    { u"<КПП2>", u"КПП получателя" },
    { u"<Код>", u"Код" },
    { u"<210>", u"Статус плательщика" },
    { u"<45>", u"КБК" },
    { u"<30>", u"ОКТМО" },
    { u"<10>", u"Основание платежа" },
    { u"<25>", u"Налоговый период" },
    { u"<35>", u"Номер документа" },
    { u"<252>", u"Дата документа" },
};

QString nameOf(const QString &alias)
{
    for (const FieldName &f : fieldNames) {
        if (f.alias == alias)
            return f.name.toString();
    }
    return alias;
}

} // namespace

QList<Finding> checkDocument(const FieldText &text, const BikKnown &bikKnown)
{
    // The aliases are static texts, read without a copy.
    auto t = [&text](QStringView alias) {
        return text(QString::fromRawData(alias.data(), alias.size())).trimmed();
    };
    const QString payerBik = t(u"<БИК1>");
    const QString recipientBik = t(u"<БИК2>");
    const QString recipientAccount = t(u"<Сч.N5>");
    const QString status = t(u"<210>");
    const bool singleTaxPayment = t(u"<45>") == singleTaxPaymentCode;

    auto bikReason = [&bikKnown](const QString &bik) {
        QString reason = checkBik(bik);
        if (reason.isEmpty() && !bik.isEmpty() && bikKnown && !bikKnown(bik))
            reason = QStringLiteral("БИК не найден в справочнике банков");
        return reason;
    };
    auto zeroInSingleTaxPayment = [singleTaxPayment](const QString &value, const QString &ownReason) {
        if (!ownReason.isEmpty() || !singleTaxPayment || value.isEmpty() || value == u"0")
            return ownReason;
        return QStringLiteral("В едином налоговом платеже здесь пишется «0»");
    };

    // A treasury account's bank account is the single treasury account (ФНС letter КЧ-4-8/16504@,
    // research/requisites.md, section 5); at a bank's BIK the account itself is the one marked.
    auto correspondentReason = [](const QString &correspondent, const QString &bik, const QString &account) {
        QString reason = checkCorrespondentAccount(correspondent, bik);
        if (reason.isEmpty() && isTreasuryAccount(account) && isTreasuryBik(bik) && !correspondent.isEmpty()
            && !correspondent.startsWith(u"40102"))
            reason = QStringLiteral(
                "При казначейском счете (03…) корр. счет банка — единый казначейский счет 40102…");
        return reason;
    };

    QString statusReason = checkPayerStatus(status);
    if (statusReason.isEmpty() && recipientAccount == taxServiceAccount && !status.isEmpty()
        && status != u"01" && status != u"13")
        statusReason = QStringLiteral("В платеже налоговому органу статус плательщика — 01 или 13");

    const QString oktmo = t(u"<30>");
    const QString basis = t(u"<10>");
    const QString period = t(u"<25>");
    const QString number = t(u"<35>");
    const QString date = t(u"<252>");
    const QList<Finding> all = {
        { QStringLiteral("<ИНН1>"), checkInn(t(u"<ИНН1>")) },
        { QStringLiteral("<КПП1>"), checkKpp(t(u"<КПП1>")) },
        { QStringLiteral("<Сумма1>"), checkAmount(t(u"<Сумма1>")) },
        { QStringLiteral("<Сч.N1>"), checkClientAccount(t(u"<Сч.N1>"), payerBik) },
        { QStringLiteral("<БИК1>"), bikReason(payerBik) },
        { QStringLiteral("<СЧ.N2>"), correspondentReason(t(u"<СЧ.N2>"), payerBik, t(u"<Сч.N1>")) },
        { QStringLiteral("<БИК2>"), bikReason(recipientBik) },
        { QStringLiteral("<Сч.N4>"), correspondentReason(t(u"<Сч.N4>"), recipientBik, recipientAccount) },
        { QStringLiteral("<Сч.N5>"), checkClientAccount(recipientAccount, recipientBik) },
        { QStringLiteral("<ИНН2>"), checkInn(t(u"<ИНН2>")) },
        { QStringLiteral("<КПП2>"), checkKpp(t(u"<КПП2>")) },
        { QStringLiteral("<Код>"), checkUin(t(u"<Код>")) },
        { QStringLiteral("<210>"), statusReason },
        { QStringLiteral("<45>"), checkBudgetClassificationCode(t(u"<45>")) },
        { QStringLiteral("<30>"), zeroInSingleTaxPayment(oktmo, checkOktmo(oktmo)) },
        { QStringLiteral("<10>"), zeroInSingleTaxPayment(basis, {}) },
        { QStringLiteral("<25>"), zeroInSingleTaxPayment(period, checkTaxPeriod(period)) },
        { QStringLiteral("<35>"), zeroInSingleTaxPayment(number, {}) },
        { QStringLiteral("<252>"), zeroInSingleTaxPayment(date, checkBasisDocumentDate(date)) },
    };
    QList<Finding> findings;
    for (const Finding &f : all) {
        if (!f.reason.isEmpty())
            findings.append(f);
    }
    return findings;
}

QString summary(const QList<Finding> &findings)
{
    QStringList parts;
    for (const Finding &f : findings)
        parts.append(nameOf(f.alias) + u": " + f.reason);
    return parts.join(u"; ");
}

} // namespace requisites
