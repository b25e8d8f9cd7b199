// SPDX-License-Identifier: LGPL-3.0-or-later
// UTF-8 to Windows-1251 for the word tables while compiling: a character the code page lacks stops the build.
#pragma once

#include <cstddef>

namespace kv {

// A word in Windows-1251, short enough for every word of the tables.
struct Word {
    char text[24] {};
    std::size_t size = 0;
};

// Letters А to я map to 0xC0..0xFF and Ё, ё to 0xA8, 0xB8; ASCII stays as it is.
consteval char cp1251(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    if (c >= U'А' && c <= U'я')
        return static_cast<char>(0xC0 + (c - U'А'));
    if (c == U'Ё')
        return static_cast<char>(0xA8);
    if (c == U'ё')
        return static_cast<char>(0xB8);
    throw "character outside Windows-1251";
}

consteval Word word(const char8_t *utf8)
{
    Word w;
    for (std::size_t i = 0; utf8[i] != 0;) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        int trail = 0;
        if (lead >= 0xF0) {
            c = lead & 0x07;
            trail = 3;
        } else if (lead >= 0xE0) {
            c = lead & 0x0F;
            trail = 2;
        } else if (lead >= 0xC0) {
            c = lead & 0x1F;
            trail = 1;
        }
        ++i;
        for (; trail > 0; --trail, ++i)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        if (w.size == sizeof w.text)
            throw "word too long";
        w.text[w.size++] = cp1251(c);
    }
    return w;
}

} // namespace kv
