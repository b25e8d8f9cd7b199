// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 866: ASCII below 0x80 and a fixed table of Cyrillic letters and box drawing above it.
#include "cp866.h"

#include <array>

namespace platform::cp866 {

namespace {

// Bytes 0x80 to 0xFF.
constexpr char16_t upperHalf[128 + 1] = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                        u"абвгдежзийклмноп"
                                        u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                        u"рстуфхцчшщъыьэюя"
                                        u"ЁёЄєЇїЎў°∙·√№¤■\u00A0";

// The byte of every character up to the last one the upper half holds (U+25A0), 0 where the code
// page has none: encoding a long text looks each character up once.
constexpr char16_t kLastMapped = 0x25A0;
constexpr std::array<unsigned char, kLastMapped + 1> kCodes = [] {
    std::array<unsigned char, kLastMapped + 1> codes {};
    for (std::size_t i = 0; i < 128; ++i)
        codes[upperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return codes;
}();

int code(char16_t u)
{
    if (u < 0x80)
        return u;
    if (u <= kLastMapped && kCodes[u] != 0)
        return kCodes[u];
    return -1;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = u < 0x80 ? QChar(char16_t(u)) : QChar(upperHalf[u - 0x80]);
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = code(c.unicode());
        bytes.append(char(b < 0 ? '?' : b));
    }
    return bytes;
}

qsizetype encodeHeld(QStringView text, char *out)
{
    qsizetype held = 0;
    for (; held < text.size(); ++held) {
        const int b = code(text[held].unicode());
        if (b < 0)
            break;
        out[held] = static_cast<char>(b);
    }
    return held;
}

bool canEncode(QChar c)
{
    return code(c.unicode()) >= 0;
}

} // namespace platform::cp866
