// SPDX-License-Identifier: GPL-3.0-or-later
// The grid table: a rectangle of texts with one height per row and one width per column.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gridtable {

// Sounds the system's default beep; an empty function stays silent.
using Beep = std::function<void()>;

// R rows by C columns (each at least 1), cells addressed column first from 0; row 0 is the header
// row. Texts live in a few large blocks of characters, and each cell is a span of one, kept column
// after column: a table costs little more than its characters. A reordering of the rows only
// changes which stored row each row shows, so a sort moves one number a row, not every cell. A block never
// moves and is never written over, so tables copied from one another, or sharing columns, share their blocks.
class GridTable {
public:
    static constexpr int kDefaultRowHeight = 24;
    static constexpr int kDefaultColumnWidth = 64;

    GridTable() : GridTable(1, 1) { }
    GridTable(int columns, int rows);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Values below 1 count as 1. Cells that stay inside the table keep their texts; new rows and
    // columns are empty and take the default height or width.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    // Keeps the first rows rows (at least 1; no more than there are) where they lie, without a
    // second table: the cells of the rows dropped stay allocated until the table is next laid out.
    void trimRows(int rows);

    // The cell's text, valid as long as the table keeps its blocks: until it is reset, compacted
    // or destroyed. A cell outside the table reads as empty, as the grid control reads it.
    QStringView cell(int column, int row) const;
    // A write outside the table is dropped. text may be a cell of this table.
    void setCell(int column, int row, QStringView text);
    void setCell(int column, int row, const QString &text) { setCell(column, row, QStringView(text)); }
    // Fills the column with cells of source, sharing their characters: row r (r < R and r below
    // sourceRows' size) takes source cell (sourceColumn, sourceRows[r]); a row or a column outside
    // either table gives an empty cell.
    void shareColumn(int column, const GridTable &source, int sourceColumn, const QList<int> &sourceRows);
    // Exchanges two cells; nothing happens when either lies outside the table.
    void exchangeCells(int columnA, int rowA, int columnB, int rowB);
    // Empties every cell; counts and sizes stay.
    void clearCells() { reset(m_columns, m_rows); }
    // Empties every cell and makes the table columns by rows (each at least 1) in one step; rows
    // and columns that remain keep their heights and widths, new ones take the defaults.
    void reset(int columns, int rows);
    // Makes room for that many characters of texts to come in one block.
    void reserve(qsizetype characters);
    // Gives back the memory that replaced texts and spare room hold.
    void squeeze();

    // Outside the table a height or width reads as 0 and a write is dropped.
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);

    // Removes record row r (0 < r < R): the rows below move up, the heights stay with their
    // positions, so the last row's height goes. Any other index changes nothing and beeps.
    void deleteRow(int row, const Beep &beep);
    // Removes in one pass every record row for which removed(row) holds, as deleteRow() removes
    // one: the rows that stay move up in order and the heights stay with their positions.
    void deleteRows(const std::function<bool(int row)> &removed);
    // Puts the record rows in a new order: record row r takes the cells of row order[r - 1]
    // (order lists every record row once); row 0 and the heights stay in place.
    void reorderRows(const QList<int> &order);
    // Removes column c (0 <= c < C): the columns to its right move left, the widths stay with
    // their positions. Any other index changes nothing and beeps.
    void deleteColumn(int column, const Beep &beep);

    // Same counts, sizes and texts.
    bool operator==(const GridTable &other) const;

private:
    struct Span {
        const char16_t *data = nullptr;
        qsizetype size = 0;
    };
    using Block = std::shared_ptr<char16_t[]>;
    // The unwritten end of the last block this table made. It is the table's own: a copy starts
    // without one, so two tables never write into the same place.
    struct Room {
        char16_t *free = nullptr;
        qsizetype size = 0;

        Room() = default;
        Room(const Room &) { }
        Room &operator=(const Room &)
        {
            *this = Room();
            return *this;
        }
        Room(Room &&other) noexcept
            : free(std::exchange(other.free, nullptr)), size(std::exchange(other.size, 0))
        {
        }
        Room &operator=(Room &&other) noexcept
        {
            free = std::exchange(other.free, nullptr);
            size = std::exchange(other.size, 0);
            return *this;
        }
    };

    bool contains(int column, int row) const
    {
        return column >= 0 && column < m_columns && row >= 0 && row < m_rows;
    }
    // Where column's cells begin in m_cells, and where row's cell of it lies.
    qsizetype columnStart(int column) const { return qsizetype(column) * m_rows; }
    qsizetype indexOf(int column, int row) const
    {
        return columnStart(column) + (m_storedRows.isEmpty() ? row : m_storedRows.at(row));
    }
    // Gives the table `rows` rows, leaving out the rows marked in skipped (none when it is empty);
    // the others keep their order.
    void relayoutRows(int rows, const QList<bool> &skipped);
    void dropTexts(QList<Span>::const_iterator first, QList<Span>::const_iterator last);
    // Copies text into the room, opening a new block when it does not fit.
    Span store(QStringView text);
    void openBlock(qsizetype characters);
    void compactIfWasteful();
    void compact();

    int m_columns = 1;
    int m_rows = 1;
    std::vector<Block> m_blocks; // every block a cell of this table may lie in
    Room m_room;
    qsizetype m_live = 0; // characters the cells show
    qsizetype m_unused = 0; // characters of replaced texts that no cell shows any more
    QList<Span> m_cells;
    QList<int> m_storedRows; // the stored row each row shows; empty while they are the same
    QList<int> m_heights;
    QList<int> m_widths;
};

} // namespace gridtable
