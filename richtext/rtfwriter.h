// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a QTextDocument as RTF: paragraphs with their character formats, and tables with borders.
#pragma once

#include <QString>

class QTextDocument;

namespace richtext {

// The document as RTF in Windows-1251, every byte outside ASCII escaped and every character
// Windows-1251 lacks written as \uN, so the text itself is plain ASCII; one line per paragraph.
QString toRtf(const QTextDocument &document);

// Writes toRtf(document) to path, replacing the file only when the whole text is written.
// Throws platform::RuntimeError when the file cannot be written.
void writeRtfFile(const QTextDocument &document, const QString &path);

} // namespace richtext
