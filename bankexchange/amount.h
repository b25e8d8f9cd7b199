// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts between the editor's figures ("1234567-89", "123=") and the exchange file's ("1234567.89").
#pragma once

#include <QString>

namespace bankexchange {

// "1234567-89" → "1234567.89", "123=" → "123.00", "10 000,00" → "10000.00": the amount as
// requisites::amountInKopecks reads it. Returns an empty string for a text that is not an amount.
QString amountToExchange(QStringView figures);
// "175000.00" → "175000=", "375.25" → "375-25", "840" → "840=", "12.5" → "12-50"; empty when not an
// amount, as a bank writes it: no blanks, no sign, at most two decimals.
QString amountFromExchange(const QString &text);

} // namespace bankexchange
