// SPDX-License-Identifier: LGPL-3.0-or-later
// The word tables: numerals and unit names in Windows-1251, made from UTF-8 while compiling.
#pragma once

#include "cp1251.h"

namespace kv {

enum class Gender { Masculine, Feminine };

// Units 1 and 2 are stems that take their ending from the gender: один, одна, два, две.
inline constexpr Word kUnitWords[10] = {
    word(u8"ноль"),
    word(u8"од"),
    word(u8"дв"),
    word(u8"три"),
    word(u8"четыре"),
    word(u8"пять"),
    word(u8"шесть"),
    word(u8"семь"),
    word(u8"восемь"),
    word(u8"девять"),
};
inline constexpr Word kMasculineEndings[3] = { {}, word(u8"ин"), word(u8"а") };
inline constexpr Word kFeminineEndings[3] = { {}, word(u8"на"), word(u8"е") };

// Index 1 to 9 stands for 11 to 19.
inline constexpr Word kTeenWords[10] = {
    {},
    word(u8"одиннадцать"),
    word(u8"двенадцать"),
    word(u8"тринадцать"),
    word(u8"четырнадцать"),
    word(u8"пятнадцать"),
    word(u8"шестнадцать"),
    word(u8"семнадцать"),
    word(u8"восемнадцать"),
    word(u8"девятнадцать"),
};
inline constexpr Word kTensWords[10] = {
    {},
    word(u8"десять"),
    word(u8"двадцать"),
    word(u8"тридцать"),
    word(u8"сорок"),
    word(u8"пятьдесят"),
    word(u8"шестьдесят"),
    word(u8"семьдесят"),
    word(u8"восемьдесят"),
    word(u8"девяносто"),
};
inline constexpr Word kHundredsWords[10] = {
    {},
    word(u8"сто"),
    word(u8"двести"),
    word(u8"триста"),
    word(u8"четыреста"),
    word(u8"пятьсот"),
    word(u8"шестьсот"),
    word(u8"семьсот"),
    word(u8"восемьсот"),
    word(u8"девятьсот"),
};

struct UnitNames {
    Gender gender;
    Word shortForm; // "руб."
    Word one; // after 1: "рубль"
    Word few; // after 2, 3, 4: "рубля"
    Word many; // after 0, 5 to 9 and 10 to 19: "рублей"
};

inline constexpr UnitNames kKopecks { Gender::Feminine, word(u8"коп."), word(u8"копейка"), word(u8"копейки"),
    word(u8"копеек") };
inline constexpr UnitNames kRoubles { Gender::Masculine, word(u8"руб."), word(u8"рубль"), word(u8"рубля"),
    word(u8"рублей") };

// The powers of a thousand, from the thousands up to the trillions.
inline constexpr UnitNames kPowers[4] = {
    { Gender::Feminine, word(u8"тыс."), word(u8"тысяча"), word(u8"тысячи"), word(u8"тысяч") },
    { Gender::Masculine, word(u8"млн."), word(u8"миллион"), word(u8"миллиона"), word(u8"миллионов") },
    { Gender::Masculine, word(u8"млрд."), word(u8"миллиард"), word(u8"миллиарда"), word(u8"миллиардов") },
    { Gender::Masculine, word(u8"трлн."), word(u8"триллион"), word(u8"триллиона"), word(u8"триллионов") },
};

inline constexpr Word kZero = kUnitWords[0];

} // namespace kv
