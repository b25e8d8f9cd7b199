// Cells, sizes and the row and column deletions of the grid table.
#include "gridtable.h"

#include <algorithm>

namespace gridtable {

// Holds a table of texts in one list, column after column, with row heights and column widths in
// lists of their own. Whole columns can therefore be added at the end or cut out as one block,
// while any change in the number of rows moves cells and goes through relayoutRows. Neither count
// falls below 1.
GridTable::GridTable(int columns, int rows)
    : m_columns(std::max(columns, 1)),
      m_rows(std::max(rows, 1)),
      m_cells(qsizetype(m_columns) * m_rows),
      m_heights(m_rows, kDefaultRowHeight),
      m_widths(m_columns, kDefaultColumnWidth)
{
}

void GridTable::setRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows != m_rows)
        relayoutRows(rows, -1);
}

// Builds the cells anew for another number of rows, leaving out skippedRow, or none when it is -1.
// With 2 columns of 3 rows, deleting row 1 takes rows 0 and 2 of each column, which gives 4 cells.
void GridTable::relayoutRows(int rows, int skippedRow)
{
    QList<QString> cells;
    cells.reserve(qsizetype(m_columns) * rows);
    for (int c = 0; c < m_columns; ++c) {
        int taken = 0;
        for (int r = 0; r < m_rows && taken < rows; ++r) {
            if (r == skippedRow)
                continue;
            cells.append(std::move(m_cells[indexOf(c, r)]));
            ++taken;
        }
        // Pads a column that had too few rows with empty texts, so that the next column starts at
        // its proper index.
        cells.resize(qsizetype(c + 1) * rows);
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_heights.resize(rows, kDefaultRowHeight);
}

void GridTable::setColumnCount(int columns)
{
    columns = std::max(columns, 1);
    m_cells.resize(qsizetype(columns) * m_rows);
    m_columns = columns;
    m_widths.resize(columns, kDefaultColumnWidth);
}

const QString &GridTable::cell(int column, int row) const
{
    // A reference is returned, so the text for a cell outside the table has to outlive the call.
    static const QString empty;
    return contains(column, row) ? m_cells.at(indexOf(column, row)) : empty;
}

void GridTable::setCell(int column, int row, QString text)
{
    if (contains(column, row))
        m_cells[indexOf(column, row)] = std::move(text);
}

void GridTable::clearCells()
{
    m_cells = QList<QString>(m_cells.size());
}

int GridTable::rowHeight(int row) const
{
    return row >= 0 && row < m_rows ? m_heights.at(row) : 0;
}

void GridTable::setRowHeight(int row, int height)
{
    if (row >= 0 && row < m_rows)
        m_heights[row] = height;
}

int GridTable::columnWidth(int column) const
{
    return column >= 0 && column < m_columns ? m_widths.at(column) : 0;
}

void GridTable::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < m_columns)
        m_widths[column] = width;
}

void GridTable::deleteRow(int row, const Beep &beep)
{
    // Row 0 cannot be deleted, unlike column 0, so a table of one row keeps it.
    if (row <= 0 || row >= m_rows) {
        if (beep)
            beep();
        return;
    }
    relayoutRows(m_rows - 1, row);
}

void GridTable::deleteColumn(int column, const Beep &beep)
{
    if (column < 0 || column >= m_columns) {
        if (beep)
            beep();
        return;
    }
    // A table keeps at least one column: deleting the only one empties it instead.
    if (m_columns == 1) {
        clearCells();
        return;
    }
    m_cells.remove(indexOf(column, 0), m_rows);
    --m_columns;
    // Widths stay with their positions: 10, 20, 30 becomes 10, 20 whichever column was deleted.
    m_widths.removeLast();
}

} // namespace gridtable
