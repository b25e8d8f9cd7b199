// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 866: ASCII below 0x80 and a fixed table of Cyrillic letters and box drawing above it.
#include "cp866.h"

#include <QHash>

namespace platform::cp866 {

namespace {

// Bytes 0x80 to 0xFF.
constexpr char16_t upperHalf[128 + 1] = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                        u"абвгдежзийклмноп"
                                        u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                        u"рстуфхцчшщъыьэюя"
                                        u"ЁёЄєЇїЎў°∙·√№¤■\u00A0";

const QHash<char16_t, char> &encodingTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(upperHalf[i], char(0x80 + i));
        return t;
    }();
    return table;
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
    const QHash<char16_t, char> &table = encodingTable();
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            bytes.append(char(c.unicode()));
        else
            bytes.append(table.value(c.unicode(), '?'));
    }
    return bytes;
}

bool canEncode(QChar c)
{
    return c.unicode() < 0x80 || encodingTable().contains(c.unicode());
}

} // namespace platform::cp866
