// SPDX-License-Identifier: GPL-3.0-or-later
// Which check runs on which block, with the rules of the single tax payment.
#include "documentcheck.h"

#include "amount.h"
#include "checks.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace requisites {

namespace {

// The requisites of the single tax payment to the tax service (order 107н as amended by 199н of
// 30.12.2022; the recipient account of the Federal Treasury for the tax service).
constexpr QStringView taxServiceAccount = u"03100643000000018500";
constexpr QStringView singleTaxPaymentCode = u"18201061201010000510";

// The fields a document check reads, in the order of the form.
enum Field {
    PayerInn,
    PayerKpp,
    Amount,
    PayerAccount,
    PayerBik,
    PayerCorrespondent,
    RecipientBik,
    RecipientCorrespondent,
    RecipientAccount,
    RecipientInn,
    RecipientKpp,
    Uin,
    Status,
    Kbk,
    Oktmo,
    Basis,
    Period,
    Number,
    Date,
    FieldCount
};

struct FieldName {
    QStringView alias;
    QStringView name;
};

// The fields by Field, with the names a summary gives them.
constexpr FieldName fieldNames[FieldCount] = {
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

// The aliases are static texts, used without a copy.
QString aliasOf(Field field)
{
    const QStringView alias = fieldNames[field].alias;
    return QString::fromRawData(alias.data(), alias.size());
}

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
    // Each field is read once; most texts have no blanks to trim.
    std::array<QString, FieldCount> v;
    for (int f = 0; f < FieldCount; ++f) {
        QString &value = v[std::size_t(f)];
        value = text(aliasOf(Field(f)));
        // Read through a const view: a lent text (QString::fromRawData) would be copied by front().
        const QString &lent = value;
        if (!lent.isEmpty() && (lent.front().isSpace() || lent.back().isSpace()))
            value = std::move(value).trimmed();
    }
    auto t = [&v](Field f) -> const QString & { return v[std::size_t(f)]; };
    const bool singleTaxPayment = t(Kbk) == singleTaxPaymentCode;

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

    const QString &status = t(Status);
    QString statusReason = checkPayerStatus(status);
    if (statusReason.isEmpty() && t(RecipientAccount) == taxServiceAccount && !status.isEmpty()
        && status != u"01" && status != u"13")
        statusReason = QStringLiteral("В платеже налоговому органу статус плательщика — 01 или 13");

    std::array<QString, FieldCount> reasons;
    reasons[PayerInn] = checkInn(t(PayerInn));
    reasons[PayerKpp] = checkKpp(t(PayerKpp));
    reasons[Amount] = checkAmount(t(Amount));
    reasons[PayerAccount] = checkClientAccount(t(PayerAccount), t(PayerBik));
    reasons[PayerBik] = bikReason(t(PayerBik));
    reasons[PayerCorrespondent] = correspondentReason(t(PayerCorrespondent), t(PayerBik), t(PayerAccount));
    reasons[RecipientBik] = bikReason(t(RecipientBik));
    reasons[RecipientCorrespondent]
        = correspondentReason(t(RecipientCorrespondent), t(RecipientBik), t(RecipientAccount));
    reasons[RecipientAccount] = checkClientAccount(t(RecipientAccount), t(RecipientBik));
    reasons[RecipientInn] = checkInn(t(RecipientInn));
    reasons[RecipientKpp] = checkKpp(t(RecipientKpp));
    reasons[Uin] = checkUin(t(Uin));
    reasons[Status] = statusReason;
    reasons[Kbk] = checkBudgetClassificationCode(t(Kbk));
    reasons[Oktmo] = zeroInSingleTaxPayment(t(Oktmo), checkOktmo(t(Oktmo)));
    reasons[Basis] = zeroInSingleTaxPayment(t(Basis), {});
    reasons[Period] = zeroInSingleTaxPayment(t(Period), checkTaxPeriod(t(Period)));
    reasons[Number] = zeroInSingleTaxPayment(t(Number), {});
    reasons[Date] = zeroInSingleTaxPayment(t(Date), checkBasisDocumentDate(t(Date)));

    QList<Finding> findings;
    findings.reserve(
        std::count_if(reasons.cbegin(), reasons.cend(), [](const QString &r) { return !r.isEmpty(); }));
    for (int f = 0; f < FieldCount; ++f) {
        if (!reasons[std::size_t(f)].isEmpty())
            findings.append({ aliasOf(Field(f)), reasons[std::size_t(f)] });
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
