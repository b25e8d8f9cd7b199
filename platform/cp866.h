// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 866, the "DOS" encoding that bank client programs still read and write.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::cp866 {

QString decode(QByteArrayView bytes);
// Characters that code page 866 cannot hold become '?'.
QByteArray encode(QStringView text);
// Writes the code of each character of text into out up to the first one the code page lacks;
// returns how many it wrote. out has room for text.size() bytes.
qsizetype encodeHeld(QStringView text, char *out);
bool canEncode(QChar c);

} // namespace platform::cp866
