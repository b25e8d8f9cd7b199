// SPDX-License-Identifier: GPL-3.0-or-later
// Cells, sizes and the row and column deletions of the grid table.
#include "gridtable.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace gridtable {
namespace {

// Replaced texts are given back once they outweigh the live ones and are worth the copy.
constexpr qsizetype kCompactionThreshold = 4096;
// The smallest block; a new block also grows with the table, so that blocks stay few.
constexpr qsizetype kBlockCharacters = 4096;
// The 4096 floor rules up to 65,536 live characters; with 1,600,000 of them a new block holds
// 100,000.
constexpr qsizetype kBlockGrowthDivisor = 16;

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

// Builds a new cell list column by column in shown order, keeping the first rows that are not
// skipped. An empty skipped list skips none, so a smaller count cuts from the end. Heights stay
// with their positions: deleting row 2 of 5 moves the texts up, but it is the last height that
// goes.
void GridTable::relayoutRows(int rows, const QList<bool> &skipped)
{
    QList<Span> cells;
    cells.reserve(qsizetype(m_columns) * rows);
    for (int c = 0; c < m_columns; ++c) {
        int taken = 0;
        for (int r = 0; r < m_rows; ++r) {
            const auto at = m_cells.cbegin() + indexOf(c, r);
            if (taken == rows || (!skipped.isEmpty() && skipped.at(r))) {
                dropTexts(at, at + 1);
                continue;
            }
            cells.append(*at);
            ++taken;
        }
        // Pads a column that came out short with empty cells, so that the next starts at a
        // multiple of rows: growing from 3 to 5 rows, column 1 starts at 5.
        cells.resize(qsizetype(c + 1) * rows);
    }
    // The old row count and order had to last until here, as indexOf reads the old cells through
    // them. The new cells already lie in shown order, so the stored order is dropped.
    m_cells = std::move(cells);
    m_storedRows.clear();
    m_rows = rows;
    m_heights.resize(rows, kDefaultRowHeight);
    compactIfWasteful();
}

// Shrinks the table within its own cell list, without the second list relayoutRows builds; it
// never adds rows.
void GridTable::trimRows(int rows)
{
    rows = std::max(rows, 1);
    if (rows >= m_rows)
        return;
    for (int c = 0; c < m_columns; ++c) {
        for (int r = rows; r < m_rows; ++r) {
            const auto at = m_cells.cbegin() + indexOf(c, r);
            dropTexts(at, at + 1);
        }
    }
    // Each column moves down to where the shorter columns put it; reordered rows are gathered
    // first, since a column's new place may overlap its old cells.
    QList<Span> column;
    Span *cells = m_cells.data();
    for (int c = 0; c < m_columns; ++c) {
        const Span *from = cells + columnStart(c);
        if (!m_storedRows.isEmpty()) {
            column.resize(rows);
            for (int r = 0; r < rows; ++r)
                column[r] = from[m_storedRows.at(r)];
            from = column.constData();
        }
        // Cutting 10 rows to 8 moves column 1 from cells 10-17 to 8-15, hence memmove. Going up
        // through the columns is safe for the later ones: a column's new place ends no later than
        // the next one's old cells begin.
        std::memmove(cells + qsizetype(c) * rows, from, std::size_t(rows) * sizeof(Span));
    }
    m_cells.resize(qsizetype(m_columns) * rows);
    m_storedRows.clear();
    m_rows = rows;
    m_heights.resize(rows);
    compactIfWasteful();
}

// Columns lie one after another, so the change happens at the list's tail only, and the stored row
// order, common to the columns, stays valid.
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

// The view points into a block and copies nothing; a later change may compact the table and free
// that block, so do not keep the view across changes.
QStringView GridTable::cell(int column, int row) const
{
    if (!contains(column, row))
        return {};
    const Span &span = m_cells.at(indexOf(column, row));
    return QStringView(span.data, span.size);
}

void GridTable::setCell(int column, int row, QStringView text)
{
    if (!contains(column, row))
        return;
    // Stored before the old span is dropped: text may be this very cell.
    const Span stored = store(text);
    Span &span = m_cells[indexOf(column, row)];
    // Replacing 5 characters with 8 adds 5 to the unused and 3 to the live; the old characters
    // stay in their block until a compaction.
    m_unused += span.size;
    m_live += stored.size - span.size;
    span = stored;
    compactIfWasteful();
}

// Appends the text to the open block and leaves the counts to the caller; compact relies on this,
// as it stores live texts again. Empty texts take no room.
GridTable::Span GridTable::store(QStringView text)
{
    if (text.isEmpty())
        return {};
    if (m_room.size < text.size())
        openBlock(std::max({ text.size(), kBlockCharacters, m_live / kBlockGrowthDivisor }));
    std::memcpy(m_room.free, text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
    const Span span { m_room.free, text.size() };
    m_room.free += text.size();
    m_room.size -= text.size();
    return span;
}

// Whatever room the previous block had left is given up and is not counted in m_unused.
void GridTable::openBlock(qsizetype characters)
{
    Block block = std::make_shared_for_overwrite<char16_t[]>(std::size_t(characters));
    m_room.free = block.get();
    m_room.size = characters;
    m_blocks.push_back(std::move(block));
}

void GridTable::reserve(qsizetype characters)
{
    if (m_room.size < characters)
        openBlock(characters);
}

// Copies spans, not characters: holding the source's blocks keeps the texts alive when the source
// changes or goes. A source row out of range gives an empty cell, and rows beyond the end of
// sourceRows keep their texts.
void GridTable::shareColumn(
    int column, const GridTable &source, int sourceColumn, const QList<int> &sourceRows)
{
    if (column < 0 || column >= m_columns)
        return;
    // Keeps a block from being held twice when several columns come from one source, and the loop
    // below from growing its own list when the source is this table.
    QSet<const char16_t *> held;
    for (const Block &block : m_blocks)
        held.insert(block.get());
    for (const Block &block : source.m_blocks) {
        if (!held.contains(block.get()))
            m_blocks.push_back(block);
    }
    const int rows = int(std::min<qsizetype>(m_rows, sourceRows.size()));
    for (int r = 0; r < rows; ++r) {
        const int sourceRow = sourceRows.at(r);
        const Span shared = source.contains(sourceColumn, sourceRow)
            ? source.m_cells.at(source.indexOf(sourceColumn, sourceRow))
            : Span {};
        Span &cell = m_cells[indexOf(column, r)];
        m_unused += cell.size;
        m_live += shared.size - cell.size;
        cell = shared;
    }
    compactIfWasteful();
}

void GridTable::exchangeCells(int columnA, int rowA, int columnB, int rowB)
{
    if (contains(columnA, rowA) && contains(columnB, rowB))
        std::swap(m_cells[indexOf(columnA, rowA)], m_cells[indexOf(columnB, rowB)]);
}

// Empties the cells but keeps the heights and widths of the positions that remain; only new
// positions get the defaults.
void GridTable::reset(int columns, int rows)
{
    const int newColumns = std::max(columns, 1);
    const int newRows = std::max(rows, 1);
    m_cells = QList<Span>(qsizetype(newColumns) * newRows);
    m_storedRows.clear();
    m_columns = newColumns;
    m_rows = newRows;
    m_heights.resize(newRows, kDefaultRowHeight);
    m_widths.resize(newColumns, kDefaultColumnWidth);
    m_blocks.clear();
    m_room = Room();
    m_live = 0;
    m_unused = 0;
}

// Compacts on any unused text, without the threshold, or when the open block has more room left
// than a new block would be given.
void GridTable::squeeze()
{
    if (m_unused > 0 || m_room.size > std::max(kBlockCharacters, m_live / kBlockGrowthDivisor))
        compact();
}

// Moves only the counts; the caller must then remove or replace these cells, or their texts would
// be counted again.
void GridTable::dropTexts(QList<Span>::const_iterator first, QList<Span>::const_iterator last)
{
    for (auto it = first; it != last; ++it) {
        m_unused += it->size;
        m_live -= it->size;
    }
}

// Call it last in a change: compact walks m_cells and needs m_live to be the sum of their sizes.
void GridTable::compactIfWasteful()
{
    if (m_unused >= kCompactionThreshold && m_unused >= m_live)
        compact();
}

// One block of just the live texts; the old blocks go, unless other tables still hold them.
void GridTable::compact()
{
    // Held until the end of the function, as the spans still point into these blocks while they
    // are copied.
    std::vector<Block> old = std::move(m_blocks);
    m_blocks.clear();
    m_room = Room();
    if (m_live > 0)
        openBlock(m_live);
    for (Span &span : m_cells)
        span = store(QStringView(span.data, span.size));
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

// Row 0 cannot be deleted, so at least one row remains; a refused row only beeps, if a beep was
// given.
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

// Asks about the rows from 1 on before any moves, so removed sees the numbers from before the
// deletion; one pass then drops them together.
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

// Changes only the row order, not the cells or heights. The order names currently shown rows and
// builds on earlier reorderings: {3, 1, 2} on 4 fresh rows stores 0, 3, 1, 2, and the same again
// gives 0, 2, 3, 1. It must name each row from 1 on once.
void GridTable::reorderRows(const QList<int> &order)
{
    Q_ASSERT(order.size() == m_rows - 1);
    QList<int> stored(m_rows);
    for (int r = 0; r < m_rows; ++r)
        stored[r] = m_storedRows.isEmpty() ? r : m_storedRows.at(r);
    QList<int> reordered(m_rows);
    reordered[0] = stored.at(0);
    for (int r = 1; r < m_rows; ++r)
        reordered[r] = stored.at(order.at(r - 1));
    m_storedRows = std::move(reordered);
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
    // A column's cells are contiguous whatever the row order, so they go as one range, counted
    // before the removal invalidates the iterator.
    const auto first = m_cells.cbegin() + columnStart(column);
    dropTexts(first, first + m_rows);
    m_cells.remove(columnStart(column), m_rows);
    --m_columns;
    m_widths.removeLast();
    compactIfWasteful();
}

// Compares texts as shown, so tables with different stored orders or blocks can be equal.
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
