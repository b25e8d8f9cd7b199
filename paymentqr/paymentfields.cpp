// SPDX-License-Identifier: GPL-3.0-or-later
// Which block of the print form holds which requisite.
#include "paymentfields.h"

namespace paymentqr {

// Fills a PaymentFields by calling the caller's text function once for each requisite, with the
// alias of its block in the print form. The texts are stored as they come, without trimming or
// checks, so judging a missing or malformed requisite is left to whoever uses the result.
PaymentFields fieldsFromBlocks(const BlockText &text)
{
    const auto t = [&text](const char16_t *alias) { return text(QString::fromUtf16(alias)); };
    PaymentFields f;
    f.recipientName = t(u"<Получатель>");
    f.recipientAccount = t(u"<Сч.N5>");
    f.recipientBank = t(u"<Банк получателя>");
    f.recipientBik = t(u"<БИК2>");
    f.recipientCorrAccount = t(u"<Сч.N4>");
    f.recipientInn = t(u"<ИНН2>");
    f.recipientKpp = t(u"<КПП2>");
    f.payerInn = t(u"<ИНН1>");
    f.amount = t(u"<Сумма1>");
    f.purpose = t(u"<Назначение платежа>");
    f.payerStatus = t(u"<210>");
    f.kbk = t(u"<45>");
    f.oktmo = t(u"<30>");
    f.basis = t(u"<10>");
    f.period = t(u"<25>");
    f.basisNumber = t(u"<35>");
    f.basisDate = t(u"<252>");
    f.uin = t(u"<Код>");
    return f;
}

} // namespace paymentqr
