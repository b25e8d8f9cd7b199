// SPDX-License-Identifier: GPL-3.0-or-later
// Splits RTF bytes into group braces, control words, control symbols and plain text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace richtext {

struct RtfToken {
    enum Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, Text };
    Kind kind = End;
    QByteArray word; // the control word's letters, or the symbol's one character
    bool hasParameter = false;
    int parameter = 0; // clamped to the range of int
    QByteArray text; // a run of plain text bytes, CR and LF left out
    int hexByte = -1; // for the control symbol \'hh: its byte, -1 when the digits are missing
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data) : m_data(data) { }

    RtfToken next();
    // Skips count bytes of binary data (after \binN), as many as there are.
    void skipBytes(qsizetype count);

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace richtext
