// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the register view as the printed list.
#include "listlayout.h"

#include <QFontMetrics>

namespace reports {

// Measures the list in view pixels: running offsets of columns and rows, and row heights that
// follow the wrapped cell texts. Each list of starts has one entry more than there are columns or
// rows, so its last entry is the total size. Row fitting counts lines through cellTextLines, which
// normalises line breaks before the text is broken to the column's inner width.
QList<int> columnStarts(const gridtable::GridTable &view)
{
    QList<int> starts { 0 };
    for (int c = 0; c < view.columnCount(); ++c)
        starts.append(starts.last() + view.columnWidth(c));
    return starts;
}

QList<int> rowStarts(const gridtable::GridTable &view)
{
    QList<int> starts { 0 };
    for (int r = 0; r < view.rowCount(); ++r)
        starts.append(starts.last() + view.rowHeight(r));
    return starts;
}

int letterHeight(const QFont &font, const QPaintDevice *device)
{
    return QFontMetrics(font, device).height();
}

QStringList cellTextLines(const ListText &text, QStringView cell, int columnWidth)
{
    return text.breakLines(cellLines(cell), columnWidth - kTextInsetStart - kTextInsetEnd);
}

void fitRows(gridtable::GridTable &view, const ListText &text)
{
    for (int c = 0; c < view.columnCount(); ++c) {
        for (int r = 0; r < view.rowCount(); ++r) {
            const qsizetype lines = cellTextLines(text, view.cell(c, r), view.columnWidth(c)).size();
            // Three lines of 16 pixels need 3 * 16 + 1 + 2 = 51; a text that breaks into no lines
            // asks for nothing.
            const int needed = lines > 0 ? int(lines) * text.lineHeight + kTextInsetStart + kTextInsetEnd : 0;
            if (view.rowHeight(r) < needed)
                view.setRowHeight(r, needed);
        }
    }
}

void resetRows(gridtable::GridTable &view, int letterHeight)
{
    for (int r = 0; r < view.rowCount(); ++r)
        view.setRowHeight(r, letterHeight + 10);
}

QString cellLines(QStringView cell)
{
    QString text = cell.toString();
    // The pair goes first, otherwise one CR LF would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace reports
