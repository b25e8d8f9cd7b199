// SPDX-License-Identifier: GPL-3.0-or-later
// The ASCII character classes that file formats and the script language are defined by, whatever
// the locale and whatever other alphabets Unicode counts as letters and digits.
#pragma once

namespace platform::ascii {

template <class Char> constexpr bool isLetter(Char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <class Char> constexpr bool isDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit in either case, or -1.
template <class Char> constexpr int hexDigitValue(Char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace platform::ascii
