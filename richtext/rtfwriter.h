// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a QTextDocument as RTF: paragraphs with their character formats, and tables with borders.
#pragma once

#include <QPageLayout>
#include <QString>

class QTextDocument;

namespace richtext {

// A4 in portrait with margins of 2 cm: the paper a document is written for unless told otherwise.
QPageLayout defaultPage();
// The width between the page's margins, in the pixels (96 to an inch) a document's lengths are in.
int textWidthPixels(const QPageLayout &page);

// The document as RTF in Windows-1251, every byte outside ASCII escaped and every character
// Windows-1251 lacks written as \uN, so the text itself is plain ASCII; one line per paragraph.
// The paper size, orientation and margins are those of page; table columns without a fixed width
// share the width between the margins.
QString toRtf(const QTextDocument &document, const QPageLayout &page = defaultPage());

// Writes toRtf(document, page) to path, replacing the file only when the whole text is written.
// Throws platform::RuntimeError when the file cannot be written.
void writeRtfFile(
    const QTextDocument &document, const QString &path, const QPageLayout &page = defaultPage());

} // namespace richtext
