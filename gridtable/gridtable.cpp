// Cells, sizes and the row and column deletions of the grid table.
#include "gridtable.h"

#include <algorithm>

namespace gridtable {
namespace {

// Replaced texts are given back once they outweigh the live ones and are worth the copy.
constexpr qsizetype kCompactionThreshold = 4096;

} // namespace

GridTable::GridTable(int columns, int rows)
    : m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1)), m_cells(qsizetype(m_columns) * m_rows),
      m_heights(m_rows, kDefaultRowHeight), m_widths(m_columns, kDefaultColumnWidth)
{
}

void GridTable::setRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows != m_rows)
        relayoutRows(rows, {});
}

void GridTable::relayoutRows(int rows, const QList<bool> &skipped)
{
    QList<Span> cells;
    cells.reserve(qsizetype(m_columns) * rows);
    for (int c = 0; c < m_columns; ++c) {
        const auto first = m_cells.cbegin() + indexOf(c, 0);
        int taken = 0;
        for (int r = 0; r < m_rows; ++r) {
            if (taken == rows || (!skipped.isEmpty() && skipped.at(r))) {
                m_unused += first[r].size;
                continue;
            }
            cells.append(first[r]);
            ++taken;
        }
        cells.resize(qsizetype(c + 1) * rows);
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_heights.resize(rows, kDefaultRowHeight);
    compactIfWasteful();
}

void GridTable::setColumnCount(int columns)
{
    columns = std::max(columns, 1);
    const qsizetype count = qsizetype(columns) * m_rows;
    if (count < m_cells.size())
        dropTexts(m_cells.cbegin() + count, m_cells.cend());
    m_cells.resize(count);
    m_columns = columns;
    m_widths.resize(columns, kDefaultColumnWidth);
    compactIfWasteful();
}

QStringView GridTable::cell(int column, int row) const
{
    if (!contains(column, row))
        return {};
    const Span &span = m_cells.at(indexOf(column, row));
    return QStringView(m_text).sliced(span.start, span.size);
}

void GridTable::setCell(int column, int row, QStringView text)
{
    if (!contains(column, row))
        return;
    Span &span = m_cells[indexOf(column, row)];
    m_unused += span.size;
    span = { m_text.size(), text.size() };
    m_text.append(text); // safe when text lies in m_text: append keeps its source alive
    compactIfWasteful();
}

void GridTable::exchangeCells(int columnA, int rowA, int columnB, int rowB)
{
    if (contains(columnA, rowA) && contains(columnB, rowB))
        std::swap(m_cells[indexOf(columnA, rowA)], m_cells[indexOf(columnB, rowB)]);
}

void GridTable::reset(int columns, int rows)
{
    const int newColumns = std::max(columns, 1);
    const int newRows = std::max(rows, 1);
    m_cells = QList<Span>(qsizetype(newColumns) * newRows);
    m_columns = newColumns;
    m_rows = newRows;
    m_heights.resize(newRows, kDefaultRowHeight);
    m_widths.resize(newColumns, kDefaultColumnWidth);
    m_text.clear();
    m_unused = 0;
}

void GridTable::squeeze()
{
    if (m_unused > 0)
        compact();
    m_text.squeeze();
}

void GridTable::dropTexts(QList<Span>::const_iterator first, QList<Span>::const_iterator last)
{
    for (auto it = first; it != last; ++it)
        m_unused += it->size;
}

void GridTable::compactIfWasteful()
{
    if (m_unused >= kCompactionThreshold && m_unused * 2 >= m_text.size())
        compact();
}

void GridTable::compact()
{
    QString text;
    text.reserve(m_text.size() - m_unused);
    for (Span &span : m_cells) {
        const qsizetype start = text.size();
        text.append(QStringView(m_text).sliced(span.start, span.size));
        span.start = start;
    }
    m_text = std::move(text);
    m_unused = 0;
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
    if (row <= 0 || row >= m_rows) {
        if (beep)
            beep();
        return;
    }
    QList<bool> skipped(m_rows, false);
    skipped[row] = true;
    relayoutRows(m_rows - 1, skipped);
}

void GridTable::deleteRows(const std::function<bool(int row)> &removed)
{
    QList<bool> gone(m_rows, false);
    int remaining = m_rows;
    for (int r = 1; r < m_rows; ++r) {
        gone[r] = removed(r);
        remaining -= gone[r];
    }
    if (remaining != m_rows)
        relayoutRows(remaining, gone);
}

void GridTable::reorderRows(const QList<int> &order)
{
    Q_ASSERT(order.size() == m_rows - 1);
    QList<Span> cells(m_cells.size());
    for (int c = 0; c < m_columns; ++c) {
        const auto from = m_cells.cbegin() + indexOf(c, 0);
        const auto to = cells.begin() + indexOf(c, 0);
        to[0] = from[0];
        for (int r = 1; r < m_rows; ++r)
            to[r] = from[order.at(r - 1)];
    }
    m_cells = std::move(cells);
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
    const auto first = m_cells.cbegin() + indexOf(column, 0);
    dropTexts(first, first + m_rows);
    m_cells.remove(indexOf(column, 0), m_rows);
    --m_columns;
    m_widths.removeLast();
    compactIfWasteful();
}

bool GridTable::operator==(const GridTable &other) const
{
    if (m_columns != other.m_columns || m_rows != other.m_rows || m_heights != other.m_heights
        || m_widths != other.m_widths)
        return false;
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            if (cell(c, r) != other.cell(c, r))
                return false;
        }
    }
    return true;
}

} // namespace gridtable
