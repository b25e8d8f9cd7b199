// The grid table: a rectangle of texts with one height per row and one width per column.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace gridtable {

// Sounds the system's default beep; an empty function stays silent.
using Beep = std::function<void()>;

// R rows by C columns (each at least 1), cells addressed column first from 0; row 0 is the header
// row. All texts live in one buffer, and each cell is a span of it, kept column after column: a
// table costs little more than its characters.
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

    // The cell's text, valid until the table next changes. A cell outside the table reads as
    // empty, as the grid control reads it.
    QStringView cell(int column, int row) const;
    // A write outside the table is dropped. text may be a cell of this table.
    void setCell(int column, int row, QStringView text);
    void setCell(int column, int row, const QString &text) { setCell(column, row, QStringView(text)); }
    // Exchanges two cells; nothing happens when either lies outside the table.
    void exchangeCells(int columnA, int rowA, int columnB, int rowB);
    // Empties every cell; counts and sizes stay.
    void clearCells() { reset(m_columns, m_rows); }
    // Empties every cell and makes the table columns by rows (each at least 1) in one step; rows
    // and columns that remain keep their heights and widths, new ones take the defaults.
    void reset(int columns, int rows);
    // Makes room for that many characters of texts to come, sparing the copies of a growing buffer.
    void reserve(qsizetype characters) { m_text.reserve(characters); }
    // Gives back the memory that replaced texts and spare capacity hold.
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
        qsizetype start = 0;
        qsizetype size = 0;
    };

    bool contains(int column, int row) const
    {
        return column >= 0 && column < m_columns && row >= 0 && row < m_rows;
    }
    qsizetype indexOf(int column, int row) const { return qsizetype(column) * m_rows + row; }
    // Gives the table `rows` rows, leaving out the rows marked in skipped (none when it is empty);
    // the others keep their order.
    void relayoutRows(int rows, const QList<bool> &skipped);
    void dropTexts(QList<Span>::const_iterator first, QList<Span>::const_iterator last);
    void compactIfWasteful();
    void compact();

    int m_columns = 1;
    int m_rows = 1;
    QString m_text;
    qsizetype m_unused = 0; // characters of m_text that no cell refers to any more
    QList<Span> m_cells;
    QList<int> m_heights;
    QList<int> m_widths;
};

} // namespace gridtable
