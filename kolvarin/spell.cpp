// SPDX-License-Identifier: LGPL-3.0-or-later
// Spelling an amount: triads up to the trillions, unit forms, zero texts and the kopeck part.
#include "spell.h"

#include "words.h"

#include <cmath>

namespace kv {
namespace {

constexpr Word kNoWord {};
constexpr double kLimit = 1e15;

// Name format 1 is the short form, 2 the full form chosen by the last two digits, others no word.
const Word &unitName(const UnitNames &names, std::int32_t format, int tens, int units)
{
    if (format == 1)
        return names.shortForm;
    if (format != 2)
        return kNoWord;
    const int s = tens == 1 ? 0 : units;
    if (s == 1)
        return names.one;
    if (s >= 2 && s <= 4)
        return names.few;
    return names.many;
}

void appendUnit(Text &text, int digit, Gender gender)
{
    text.append(kUnitWords[digit]);
    if (digit == 1 || digit == 2)
        text.append((gender == Gender::Feminine ? kFeminineEndings : kMasculineEndings)[digit]);
}

// Both digits 0 read "ноль"; only the kopecks ever ask for that.
void appendTensAndUnits(Text &text, int tens, int units, Gender gender)
{
    if (tens == 0) {
        appendUnit(text, units, gender);
    } else if (units == 0) {
        text.append(kTensWords[tens]);
    } else if (tens == 1) {
        text.append(kTeenWords[units]);
    } else {
        text.append(kTensWords[tens]);
        text.append(' ');
        appendUnit(text, units, gender);
    }
}

// A triad of 1 to 999 in words, one space and its unit name; a format without a word leaves the space.
void appendTriadGroup(Text &text, int triad, const UnitNames &names, std::int32_t format)
{
    const int hundreds = triad / 100;
    const int tens = triad / 10 % 10;
    const int units = triad % 10;
    if (hundreds > 0) {
        text.append(kHundredsWords[hundreds]);
        if (tens != 0 || units != 0)
            text.append(' ');
    }
    if (hundreds == 0 || tens != 0 || units != 0)
        appendTensAndUnits(text, tens, units, names.gender);
    text.append(' ');
    text.append(unitName(names, format, tens, units));
}

void appendZero(Text &text, std::int32_t roubleFormat)
{
    if (roubleFormat < 0 || roubleFormat > 2)
        return;
    text.append(kZero);
    if (roubleFormat == 0)
        return;
    text.append(' ');
    text.append(roubleFormat == 1 ? kRoubles.shortForm : kRoubles.many);
}

void appendRoubles(Text &text, std::uint64_t whole, std::int32_t roubleFormat, std::int32_t powerFormat)
{
    std::uint64_t scale = 1'000'000'000'000;
    for (int power = 3; power >= 0; --power, scale /= 1000) {
        const auto triad = static_cast<int>(whole / scale % 1000);
        if (triad != 0) {
            appendTriadGroup(text, triad, kPowers[power], powerFormat);
            text.append(' ');
        }
    }
    const auto units = static_cast<int>(whole % 1000);
    if (units != 0) {
        appendTriadGroup(text, units, kRoubles, roubleFormat);
        text.append(' ');
    } else if (roubleFormat == 1) {
        text.append(kRoubles.shortForm);
    } else if (roubleFormat == 2) {
        text.append(kRoubles.many);
    }
}

// The fraction in kopecks, halves to the even neighbour whatever the caller's rounding mode. A fraction
// of .995 and above gives 100, which reads as 00: the roubles are not carried.
int kopecksOf(double fraction)
{
    const double scaled = fraction * 100;
    const double below = std::floor(scaled);
    const double rest = scaled - below;
    int kopecks = static_cast<int>(below);
    if (rest > 0.5 || (rest == 0.5 && kopecks % 2 == 1))
        ++kopecks;
    return kopecks;
}

std::int32_t kopeckNameFormat(std::int32_t kopeckFormat)
{
    switch (kopeckFormat) {
    case 1:
    case 3:
        return 1;
    case 2:
    case 4:
        return 2;
    default:
        return 0;
    }
}

void appendKopecks(Text &text, int kopecks, std::int32_t format)
{
    const int tens = kopecks / 10 % 10;
    const int units = kopecks % 10;
    text.trimRight();
    text.append(' ');
    if (format == 1 || format == 2) {
        appendTensAndUnits(text, tens, units, Gender::Feminine);
    } else if (format == 3 || format == 4) {
        text.append(static_cast<char>('0' + tens));
        text.append(static_cast<char>('0' + units));
    }
    text.append(' ');
    text.append(unitName(kKopecks, kopeckNameFormat(format), tens, units));
}

} // namespace

bool spell(double amount, Formats formats, Text &text)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= kLimit)
        return false;
    const bool negative = amount < 0;
    const double a = std::fabs(amount);
    const double whole = std::trunc(a);
    if (negative)
        text.append('(');
    if (a == 0)
        appendZero(text, formats.rouble);
    else
        appendRoubles(text, static_cast<std::uint64_t>(whole), formats.rouble, formats.power);
    if (formats.kopeck > 0)
        appendKopecks(text, kopecksOf(a - whole), formats.kopeck);
    if (negative)
        text.append(')');
    return !text.overflowed();
}

} // namespace kv
