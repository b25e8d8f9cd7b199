// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the paragraphs and tables an RTF reader found into a QTextDocument, in reading order.
#pragma once

#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace richtext {

struct RtfRun {
    QString text;
    QTextCharFormat format;
};

struct RtfParagraph {
    QTextBlockFormat format;
    QList<RtfRun> runs;
};

struct RtfCell {
    QList<RtfParagraph> paragraphs;
};

struct RtfRow {
    QList<RtfCell> cells;
    QList<int> cellRightEdges; // twips from the row's left edge
    bool borders = false;
};

class RtfDocumentBuilder {
public:
    // Clears the document.
    explicit RtfDocumentBuilder(QTextDocument &document);

    // A paragraph outside tables: a table being collected ends before it.
    void addParagraph(const RtfParagraph &paragraph);
    // A finished row of the table being collected.
    void addRow(const RtfRow &row);
    // Puts out the table being collected, if any.
    void finish();

private:
    void putTable();
    void putParagraph(QTextCursor &cursor, const RtfParagraph &paragraph, bool newBlock);

    QTextDocument &m_document;
    QTextCursor m_cursor;
    bool m_freshBlock = true; // the cursor stands in an empty block nobody has used
    QList<RtfRow> m_rows;
};

} // namespace richtext
