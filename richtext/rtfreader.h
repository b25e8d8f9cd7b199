// SPDX-License-Identifier: GPL-3.0-or-later
// Reading RTF into a QTextDocument: text, character and paragraph formats, simple tables.
#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace richtext {

// Replaces the document's content with the RTF in data and returns true; returns false and leaves
// the document as it was when data is not RTF (it does not open with "{\rtf"). Damaged RTF is read
// as far as it makes sense; nesting deeper than the reader keeps is skipped, never followed.
bool readRtf(QByteArrayView data, QTextDocument &document);

// Shows data in the document: as rich text when it is RTF, else as plain Windows-1251 text.
void setRichOrPlainText(QByteArrayView data, QTextDocument &document);

} // namespace richtext
