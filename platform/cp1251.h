// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251, the code page of every file the program keeps.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::cp1251 {

QString decode(QByteArrayView bytes);
// Decodes into text, reusing its memory.
void decode(QByteArrayView bytes, QString &text);
// Characters that Windows-1251 cannot hold become '?'.
QByteArray encode(QStringView text);
// Appends the encoded text to bytes.
void encode(QStringView text, QByteArray &bytes);
// Writes the code of each character of text into out up to the first one the code page lacks;
// returns how many it wrote. out has room for text.size() bytes.
qsizetype encodeHeld(QStringView text, char *out);
bool canEncode(QChar c);
bool canEncode(QStringView text);
// The character's Windows-1251 code, or -1 when the code page lacks it.
int code(QChar c);

} // namespace platform::cp1251
