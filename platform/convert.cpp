// SPDX-License-Identifier: GPL-3.0-or-later
// Integer conversions of the run time.
#include "convert.h"

#include "asciichars.h"
#include "runtimeerror.h"

#include <limits>

namespace platform {
namespace {

// Reads the blanks, the sign and the base prefix before the digits; returns the base.
int parsePrefix(const QString &text, qsizetype &pos, bool &negative)
{
    const qsizetype n = text.size();
    while (pos < n && (text.at(pos) == QLatin1Char(' ') || text.at(pos) == QLatin1Char('\t')))
        ++pos;
    negative = false;
    if (pos < n && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    if (pos < n && text.at(pos) == QLatin1Char('$')) {
        ++pos;
        return 16;
    }
    // Needs both characters, so a lone "0" stays a decimal digit.
    if (pos + 1 < n && text.at(pos) == QLatin1Char('0')
        && (text.at(pos + 1) == QLatin1Char('x') || text.at(pos + 1) == QLatin1Char('X'))) {
        pos += 2;
        return 16;
    }
    return 10;
}

// Parses from pos; returns false when no valid number; stops at the first non-digit.
bool parseInt(const QString &text, qsizetype &pos, int &value)
{
    const qsizetype n = text.size();
    bool negative = false;
    const int base = parsePrefix(text, pos, negative);
    const qsizetype digitsStart = pos;
    qint64 magnitude = 0;
    // The negative range is one longer: "-2147483648" passes, "2147483648" does not.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    while (pos < n) {
        const int digit = ascii::hexDigitValue(text.at(pos).unicode());
        // The letters a to f count as digits only in base 16; in base 10 they end the number like
        // any other character.
        if (digit < 0 || digit >= base)
            break;
        // The magnitude is within the limit before this step, so even times 16 it fits 64 bits.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
        ++pos;
    }
    // A sign or a base prefix with no digit after it is not a number.
    if (pos == digitsStart)
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

RuntimeError notAnInteger(const QString &text)
{
    return RuntimeError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace

int strToInt(const QString &text)
{
    qsizetype pos = 0;
    int value = 0;
    // The whole text must be used up, so "12 " with a trailing blank throws.
    if (!parseInt(text, pos, value) || pos != text.size())
        throw notAnInteger(text);
    return value;
}

int readIntPrefix(const QString &line)
{
    qsizetype pos = 0;
    int value = 0;
    // The rest of the line is ignored, "12 abc" giving 12, but a number out of range still throws.
    if (!parseInt(line, pos, value))
        throw notAnInteger(line);
    return value;
}

std::strong_ordering LongInteger::operator<=>(const LongInteger &other) const
{
    if (negative != other.negative)
        return negative ? std::strong_ordering::less : std::strong_ordering::greater;
    // Without leading zeros the longer magnitude is the larger, and equal lengths compare digit by digit.
    std::strong_ordering magnitude = digits.size() <=> other.digits.size();
    if (magnitude == 0)
        magnitude = digits.compare(other.digits) <=> 0;
    // Among negatives the larger magnitude is the smaller number: -12 against -5 compares greater
    // by length, and turned round gives less.
    return negative ? 0 <=> magnitude : magnitude;
}

LongInteger strToLongInteger(const QString &text)
{
    qsizetype pos = 0;
    LongInteger result;
    if (parsePrefix(text, pos, result.negative) == 16) {
        // Reads the text again from its start, because strToInt parses the sign and prefix itself.
        const int value = strToInt(text);
        result.negative = value < 0;
        // Widened before qAbs, since the magnitude of -2147483648 does not fit an int.
        result.digits = QByteArray::number(qAbs(qint64(value)));
    } else {
        const qsizetype digitsStart = pos;
        while (pos < text.size() && text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9'))
            ++pos;
        if (pos == digitsStart || pos != text.size())
            throw notAnInteger(text);
        qsizetype first = digitsStart;
        // "007" leaves first at the 7; "000" leaves no digits at all.
        while (first < pos && text.at(first) == QLatin1Char('0'))
            ++first;
        result.digits.resize(pos - first);
        for (qsizetype i = first; i < pos; ++i)
            result.digits[i - first] = char(text.at(i).unicode());
    }
    // Hexadecimal zero arrives as "0", decimal zero as no digits. Both become the one form without
    // a sign, so that "-0" equals "0" in the member-by-member comparison.
    if (result.digits == "0" || result.digits.isEmpty()) {
        result.digits.clear();
        result.negative = false;
    }
    return result;
}

} // namespace platform
