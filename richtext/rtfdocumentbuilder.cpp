// SPDX-License-Identifier: GPL-3.0-or-later
// Building the document from what the RTF reader found.
#include "rtfdocumentbuilder.h"

#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace richtext {
namespace {

// RTF lengths are in twips, 15 to a pixel at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;

} // namespace

// The cursor is taken again after the clear, so it starts in the one empty block left, as
// m_freshBlock assumes.
RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument &document) : m_document(document), m_cursor(&document)
{
    m_document.clear();
    m_cursor = QTextCursor(&m_document);
}

void RtfDocumentBuilder::addParagraph(const RtfParagraph &paragraph)
{
    putTable();
    // The first paragraph, and the first after a table, fills the waiting empty block; a new block
    // there would leave a blank line.
    putParagraph(m_cursor, paragraph, !m_freshBlock);
    m_freshBlock = false;
}

void RtfDocumentBuilder::addRow(const RtfRow &row)
{
    // Rows wait here because insertTable() needs the final row and column counts.
    m_rows.append(row);
}

void RtfDocumentBuilder::finish()
{
    putTable();
}

void RtfDocumentBuilder::putParagraph(QTextCursor &cursor, const RtfParagraph &paragraph, bool newBlock)
{
    // An empty paragraph passes a default character format, otherwise the block would take over
    // the format at the cursor.
    if (newBlock)
        cursor.insertBlock(
            paragraph.format, paragraph.runs.isEmpty() ? QTextCharFormat() : paragraph.runs.first().format);
    else
        cursor.setBlockFormat(paragraph.format);
    for (const RtfRun &run : paragraph.runs)
        cursor.insertText(run.text, run.format);
}

void RtfDocumentBuilder::putTable()
{
    if (m_rows.isEmpty())
        return;
    // At least one column, since insertTable() makes no table for zero columns.
    qsizetype columns = 1;
    bool borders = false;
    for (const RtfRow &row : std::as_const(m_rows)) {
        columns = std::max({ columns, row.cells.size(), row.cellRightEdges.size() });
        borders = borders || row.borders;
    }
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setBorder(borders ? 1 : 0);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    // Only the first row sets widths, and only if it has an edge for every column. Edges 1500 and
    // 4500 give 100 and 200 pixels.
    const QList<int> &edges = m_rows.first().cellRightEdges;
    if (edges.size() == columns) {
        QList<QTextLength> widths;
        qint64 left = 0;
        for (int edge : edges) {
            widths.append(QTextLength(
                QTextLength::FixedLength, double(std::max<qint64>(edge - left, 0)) / kTwipsPerPixel));
            left = edge;
        }
        format.setColumnWidthConstraints(widths);
    }
    QTextTable *table
        = m_cursor.insertTable(static_cast<int>(m_rows.size()), static_cast<int>(columns), format);
    for (int r = 0; r < m_rows.size(); ++r) {
        const QList<RtfCell> &cells = m_rows.at(r).cells;
        for (int c = 0; c < cells.size(); ++c) {
            QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
            const QList<RtfParagraph> &paragraphs = cells.at(c).paragraphs;
            // A new cell already holds an empty block, which its first paragraph uses.
            for (int p = 0; p < paragraphs.size(); ++p)
                putParagraph(cursor, paragraphs.at(p), p > 0);
        }
    }
    m_rows.clear();
    // Leaves the table for the block Qt keeps behind it, ready for the next paragraph.
    m_cursor.movePosition(QTextCursor::End);
    m_freshBlock = true;
}

} // namespace richtext
