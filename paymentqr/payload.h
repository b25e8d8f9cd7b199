// SPDX-License-Identifier: GPL-3.0-or-later
// The ГОСТ Р 56042-2014 payment string ("ST0001…") of a payment order.
#pragma once

#include "paymentfields.h"

#include <QByteArray>
#include <QString>

namespace paymentqr {

struct Payload {
    QByteArray bytes; // empty when the document cannot carry a code
    QString reason; // why not, in the program's words
};

// The service block, then the five mandatory keys from the recipient's requisites, the sum in
// kopecks, the purpose, the INNs and KPP, and for a payment to the budget (field 101 filled) the
// tax fields and the UIN. Values are cut to the sizes the standard gives; the separator is the
// first of "|#;^~" that no value holds; the text is Windows-1251 ("ST00011") when every character
// fits, UTF-8 ("ST00012") otherwise. Without a recipient's name, a 20-digit account, a 9-digit BIK
// or a readable amount there is no code: a code must never pay a wrong or unknown account.
Payload buildPayload(const PaymentFields &fields);

} // namespace paymentqr
