// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's conversions between texts and numbers, with its error messages.
#pragma once

#include <QByteArray>
#include <QString>

#include <compare>

namespace platform {

// Decimal (or "$" hexadecimal) 32-bit integer; leading blanks and a sign are allowed, nothing after.
// Throws RuntimeError("'%s' is not a valid integer value").
int strToInt(const QString &text);
// The number at the start of a line as the run time's Read of an integer takes it: leading blanks,
// then the number, then anything; used for lines "an integer followed by anything".
int readIntPrefix(const QString &line);

// An integer of any length: its sign and its decimal digits without leading zeros (zero has none
// and is never negative). Ordered by value.
struct LongInteger {
    bool negative = false;
    QByteArray digits;

    std::strong_ordering operator<=>(const LongInteger &other) const;
    bool operator==(const LongInteger &other) const = default;
};
// Reads what strToInt reads, with decimal digits of any length ("$" and "0x" hexadecimal only
// within strToInt's range). Throws RuntimeError("'%s' is not a valid integer value").
LongInteger strToLongInteger(const QString &text);

} // namespace platform
