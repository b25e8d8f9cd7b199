// SPDX-License-Identifier: GPL-3.0-or-later
// Number-text conversions, independent of the C locale.
#include "conversions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace pascalscript {

// Formats doubles through std::to_chars and reads them back through std::from_chars, swapping the
// caller's decimal separator and a point on the way. formatFloat takes the rounded digits out of
// the scientific form and lays them out again in plain or exponent notation. parseFloat copies the
// text into a char buffer while checking its grammar, and parseInt adds up the digits by itself;
// both return nullopt unless the whole text fits. The functions share no state.
QString formatFloat(double value, QChar decimalSeparator)
{
    // NaN and the infinities must leave before the digit loop below, which stops only at an 'e'
    // that their text would not contain.
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value > 0 ? u"INF"_s : u"-INF"_s;
    // Negative zero compares equal to 0 too, so it prints without a sign.
    if (value == 0)
        return u"0"_s;
    // d.dddddddddddddde±x: the 15 significant digits and the decimal exponent.
    char buffer[40];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14).ptr = 0;
    const char *p = buffer;
    QString out;
    if (*p == '-') {
        out.append(u'-');
        ++p;
    }
    char digits[16];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    // 1500 arrives as 1.50000000000000e+03 and keeps the digits "15"; one digit is left in any
    // case.
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const int exponent = std::atoi(p + 1);
    // The exponent is read after rounding, so 999999999999999.9 counts as 1E15 and takes this
    // branch.
    if (exponent >= 15 || exponent < -4) {
        out.append(QLatin1Char(digits[0]));
        if (count > 1) {
            out.append(decimalSeparator);
            out.append(QLatin1StringView(digits + 1, count - 1));
        }
        out.append(u'E');
        out.append(QString::number(exponent));
        return out;
    }
    // For 0.00015 the exponent is -4: three zeros follow the separator, then "15".
    if (exponent < 0) {
        out.append(u'0');
        out.append(decimalSeparator);
        out.append(QString(-exponent - 1, u'0'));
        out.append(QLatin1StringView(digits, count));
        return out;
    }
    // Digits before the separator: 12.5 has exponent 1, so two of its three digits go in front.
    // 1500 needs four but has two, so two zeros are added.
    const int whole = exponent + 1;
    out.append(QLatin1StringView(digits, std::min(count, whole)));
    if (count < whole)
        out.append(QString(whole - count, u'0'));
    if (count > whole) {
        out.append(decimalSeparator);
        out.append(QLatin1StringView(digits + whole, count - whole));
    }
    return out;
}

namespace {

bool isBlank(QChar c)
{
    // Takes in tabs, line breaks and the other control characters as well as the space.
    return c.unicode() <= ' ';
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> parseFloat(QStringView text, QChar decimalSeparator)
{
    text = trimmed(text);
    char buffer[128];
    int length = 0;
    qsizetype at = 0;
    auto put = [&](char c) {
        // A full buffer makes a digit fail the parse. The unchecked calls rely on that: a dropped
        // 'e' is followed by a digit that is refused too, and a dropped final separator does not
        // change the value.
        if (length + 1 >= int(sizeof buffer))
            return false;
        buffer[length++] = c;
        return true;
    };
    // A plus is skipped, not copied, because std::from_chars does not accept one in front of the
    // number.
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-')
            put('-');
        ++at;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (isDigit(c)) {
            ++mantissaDigits;
            if (!put(char(c.unicode())))
                return std::nullopt;
        } else if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
            put('.');
        } else {
            break;
        }
    }
    // "5." and ".5" pass, a lone separator does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        put('e');
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            put(char(text[at++].unicode()));
        const qsizetype digitsStart = at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            if (!put(char(text[at].unicode())))
                return std::nullopt;
        if (at == digitsStart)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(buffer, buffer + length, value);
    // Also refuses values out of range for a double, such as "1E999".
    if (result.ec != std::errc() || result.ptr != buffer + length)
        return std::nullopt;
    return value;
}

std::optional<qint32> parseInt(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    int base = 10;
    if (at < text.size() && text[at] == u'$') {
        base = 16;
        ++at;
    }
    const qsizetype digitsStart = at;
    // The negative side reaches one further: "-2147483648" parses, "2147483648" and "$FFFFFFFF" do
    // not.
    const qint64 limit = qint64(2147483647) + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps magnitude small enough that the next multiplication
        // cannot overflow 64 bits.
        if (magnitude > limit)
            return std::nullopt;
    }
    // Catches empty text and a sign or "$" with nothing after it.
    if (at == digitsStart)
        return std::nullopt;
    return qint32(negative ? -magnitude : magnitude);
}

} // namespace pascalscript
