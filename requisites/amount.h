// SPDX-License-Identifier: GPL-3.0-or-later
// The amount of a payment order in figures: read however it was typed or kept, and written as money.
#pragma once

#include <QString>

#include <optional>

namespace requisites {

// The amount in kopecks of a text in figures: roubles, in groups of three digits separated by blanks
// or no-break spaces or without groups, then at most one kopeck separator ("-", "," or ".") with up
// to two kopeck digits, and an optional "=" at the end ("1234567-89", "123=", "10 000,00",
// "10000.00"). "-50" is fifty kopecks, as the editor keeps an amount below one rouble. Empty for an
// empty text and for one that is not such an amount ("abc", "1 0000", "1,000.50", "1E3").
std::optional<qint64> amountInKopecks(QStringView figures);

// The text without the blanks and no-break spaces between its digit groups, when it reads as an
// amount ("10 000,00" gives "10000,00"); any other text as it is.
QString withoutDigitGroups(const QString &figures);

// The reason in Russian when a text that is not empty does not read as an amount, else empty.
QString checkAmount(const QString &figures);

// An amount as money is written: "85 000,00", the groups of roubles separated by no-break spaces.
QString moneyText(qint64 kopecks);

} // namespace requisites
