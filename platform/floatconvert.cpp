// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing and writing floating-point numbers as the run time does.
#include "floatconvert.h"

#include "runtimeerror.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace platform {
namespace {

// Converts between text and double in both directions. Reading copies the accepted characters into
// a plain number with '.' as its point, moving one position through the text, and hands that to
// std::from_chars as a long double before narrowing it. Writing goes through toDecimal, which
// rounds to a given count of significant digits; floatToStr and formatFixed both ask it for 15 and
// then place, pad or round those digits. No state is kept between calls.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Copies digits starting at pos into out; returns how many.
int takeDigits(const QString &text, qsizetype &pos, std::string &out)
{
    int count = 0;
    for (; pos < text.size() && isDigit(text.at(pos)); ++pos, ++count)
        out += char(text.at(pos).unicode());
    return count;
}

bool takeSign(const QString &text, qsizetype &pos, std::string &out)
{
    if (pos < text.size() && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
        // Only '-' is copied: std::from_chars takes no leading '+', so a copied one would make
        // "+5" fail.
        if (text.at(pos) == QLatin1Char('-'))
            out += '-';
        ++pos;
        return true;
    }
    return false;
}

void skipBlanks(const QString &text, qsizetype &pos)
{
    while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
        ++pos;
}

// The power of ten of the first significant digit of a number built by strToFloat ("-0.05e3" is 1).
long long decimalMagnitude(std::string_view number)
{
    const std::size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    // Counts places from the point: "120" has point 3 and first 0, giving 2; "0.05" has point 1
    // and first 3, giving -2.
    long long magnitude
        = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    long long exponent = 0;
    // An exponent too long for long long leaves nothing to add, so its sign alone picks the
    // result. Both extremes fail the range test in underflowsInExtended, so such a number stays an
    // error.
    if (e < number.size()
        && std::from_chars(number.data() + e + 1, number.data() + number.size(), exponent).ec != std::errc())
        return number[e + 1] == '-' ? std::numeric_limits<long long>::min()
                                    : std::numeric_limits<long long>::max();
    return magnitude + exponent;
}

// Whether a number out of the reading's range underflows to 0 in extended precision: it is below
// 1 and not below the extended type's smallest value (about 3.6e-4951). Some libraries (mingw-w64's)
// read long double with the range of double.
bool underflowsInExtended(std::string_view number)
{
    constexpr long long kSmallestExtendedMagnitude = -4951;
    const long long magnitude = decimalMagnitude(number);
    // 1e-400 has magnitude -400 and counts as 0; 1e-5000 lies below the limit and 1e400 above 1,
    // so neither does.
    return magnitude < 0 && magnitude >= kSmallestExtendedMagnitude;
}

// The value as 0.d1d2...dn × 10^exponent with n ≤ significant digits, trailing zeros removed;
// zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double value, int significant)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // Scientific form has its point after the first digit, Decimal before it, hence the + 1: 1234
    // prints with e+03 and gets exponent 4.
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Zero has lost all its digits above; dropping the sign too makes -0.0 read as plain zero.
    if (d.digits.empty())
        d.negative = false;
    return d;
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

double strToFloat(const QString &text, QChar decimalSeparator)
{
    std::string number;
    qsizetype pos = 0;
    skipBlanks(text, pos);
    takeSign(text, pos, number);
    int digits = takeDigits(text, pos, number);
    if (pos < text.size() && text.at(pos) == decimalSeparator) {
        number += '.';
        ++pos;
        digits += takeDigits(text, pos, number);
    }
    // Digits on one side of the separator are enough: "5." and ".5" pass, "." alone does not.
    bool valid = digits > 0;
    if (valid && pos < text.size()
        && (text.at(pos) == QLatin1Char('e') || text.at(pos) == QLatin1Char('E'))) {
        number += 'e';
        ++pos;
        takeSign(text, pos, number);
        valid = takeDigits(text, pos, number) > 0;
    }
    skipBlanks(text, pos);
    // Read in extended precision as the run time does, then stored in a double.
    long double value = 0;
    if (valid && pos == text.size()) {
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        // Where long double has only the range of double, 1e-400 is reported out of range, though
        // narrowing the extended value would have given 0; that 0 is returned here.
        if (result.ec == std::errc::result_out_of_range && underflowsInExtended(number))
            return 0.0;
        // 1e400 may fit a long double, but not the double returned below, so it is refused as
        // well.
        valid = result.ec == std::errc() && std::fabs(value) <= std::numeric_limits<double>::max();
    } else {
        valid = false;
    }
    if (!valid)
        throw RuntimeError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return double(value);
}

QString floatToStr(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    constexpr int kPrecision = 15;
    const Decimal d = toDecimal(value, kPrecision);
    if (d.digits.empty())
        return QStringLiteral("0");
    QString result = d.negative ? QStringLiteral("-") : QString();
    const auto digitsFrom = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < d.digits.size(); ++i)
            result += QLatin1Char(d.digits[i]);
    };
    const int count = int(d.digits.size());
    // The exponent counts from 0.d1d2, one more than in the written form: 1E15 has 16 and takes
    // the exponent form, 999999999999999 has 15 and does not; 0.0001 has -3 and is still written
    // out.
    if (d.exponent > kPrecision || d.exponent < -3) {
        digitsFrom(0, 1);
        if (count > 1) {
            result += decimalSeparator;
            digitsFrom(1, count);
        }
        return result + QLatin1Char('E') + QString::number(d.exponent - 1);
    }
    if (d.exponent <= 0) {
        // 0.05 is 0.5 × 10^-1, so one zero goes between the separator and the 5.
        result += QLatin1Char('0') + QString(decimalSeparator) + QString(-d.exponent, QLatin1Char('0'));
        digitsFrom(0, count);
        return result;
    }
    digitsFrom(0, std::size_t(d.exponent));
    // Puts back the integer zeros that toDecimal stripped: 1200 arrives as digits "12" with
    // exponent 4.
    for (int i = count; i < d.exponent; ++i)
        result += QLatin1Char('0');
    if (count > d.exponent) {
        result += decimalSeparator;
        digitsFrom(std::size_t(d.exponent), count);
    }
    return result;
}

QString formatFixed(double value, int decimals, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // 15 significant digits first, so that 2.675 (stored as 2.67499...) rounds up as typed.
    Decimal d = toDecimal(value, 15);
    // Digits as a fixed string of integer part and decimals, padded with zeros.
    const int intDigits = std::max(d.exponent, 0);
    // Zeros after the point that precede the first digit are made explicit, so 0.05 becomes "05"
    // with no integer digits.
    std::string fixed(std::size_t(std::max(-d.exponent, 0)), '0');
    fixed += d.digits;
    const std::size_t wanted = std::size_t(intDigits + decimals);
    if (fixed.size() < wanted)
        fixed.append(wanted - fixed.size(), '0');
    if (fixed.size() > wanted) {
        // The first digit cut off decides: 2.675 to two decimals is "2675" with wanted 3, the '5'
        // rounds "267" up to "268", and the result is 2.68.
        const bool up = fixed[wanted] >= '5';
        fixed.resize(wanted);
        if (up) {
            std::size_t i = wanted;
            while (i > 0 && fixed[i - 1] == '9')
                fixed[--i] = '0';
            // A carry through all digits adds one in front: 9.99 to one decimal goes from "99" to
            // "00" to "100", read as 10.0. The integer length is therefore taken only afterwards.
            if (i == 0)
                fixed.insert(fixed.begin(), '1');
            else
                ++fixed[i - 1];
        }
    }
    const std::size_t intLength = fixed.size() - std::size_t(decimals);
    // Tested after rounding, so that -0.001 to two decimals gives "0.00" without a sign.
    const bool zero = fixed.find_first_not_of('0') == std::string::npos;
    QString result = d.negative && !zero ? QStringLiteral("-") : QString();
    result += intLength == 0 ? QStringLiteral("0") : QString::fromLatin1(fixed.data(), qsizetype(intLength));
    if (decimals > 0)
        result += decimalSeparator + QString::fromLatin1(fixed.data() + intLength, decimals);
    return result;
}

} // namespace platform
