// SPDX-License-Identifier: GPL-3.0-or-later
// Register rules that need no window: naming, numbering, row choice and deletion.
#include "registerlogic.h"

#include "platform/convert.h"

#include <algorithm>

namespace app {

using gridtable::GridTable;

// Keeps the rules of the register grid, where row 0 holds the column names and records start at
// row 1. A record row counts as a document when its number cell is filled, and numbering,
// counting, row choice and deletion all rest on that test. Deleting hands back a copy of the row,
// which restoring later takes to rebuild it. No state is held here: changes go straight into the
// table passed in.
QString columnNameFromAlias(const QString &alias)
{
    const qsizetype end = alias.indexOf(QLatin1Char('>'));
    return end > 0 ? alias.mid(1, end - 1) : QString();
}

bool nameColumns(GridTable &reg, const QStringList &blockAliases)
{
    static const QStringList hidden
        = { QStringLiteral("210"), QStringLiteral("252"), QStringLiteral("102"), QStringLiteral("35") };
    bool changed = false;
    for (int i = 0; i < blockAliases.size(); ++i) {
        QString name = columnNameFromAlias(blockAliases.at(i));
        if (name == QLatin1String("Nomer"))
            name = QStringLiteral("№");
        else if (name == QLatin1String("Data"))
            name = QStringLiteral("Дата ");
        else if (name == QStringLiteral("Сумма1"))
            name = QStringLiteral("Сумма");
        // Compared after the renaming above, so the list must hold final names. Width 0 hides the
        // column but leaves its cells in place.
        if (hidden.contains(name))
            reg.setColumnWidth(i, 0);
        // Every activation names the columns: an unchanged name costs nothing.
        if (i < reg.columnCount() && reg.cell(i, 0) != name) {
            reg.setCell(i, 0, name);
            changed = true;
        }
    }
    return changed;
}

int columnNamed(const GridTable &reg, const QString &name)
{
    // Runs from the right, so of several columns with the same name the last is found.
    for (int c = reg.columnCount() - 1; c >= 0; --c) {
        if (reg.cell(c, 0) == name)
            return c;
    }
    return -1;
}

qsizetype countDocuments(const GridTable &reg)
{
    qsizetype documents = 0;
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (!reg.cell(kNumberColumn, r).isEmpty())
            ++documents;
    }
    return documents;
}

QString nextDocumentNumber(const GridTable &reg, int digitCount)
{
    // Starting from 0 gives a register without documents the number 1. With six digits, a largest
    // number of 14 gives "000015".
    int largest = 0;
    for (int r = 1; r < reg.rowCount(); ++r) {
        const QStringView cell = reg.cell(kNumberColumn, r);
        if (!cell.isEmpty())
            largest = std::max(largest, platform::strToInt(cell.toString()));
    }
    // Widened before adding, so the largest int does not overflow.
    return formatDocumentNumber(qint64(largest) + 1, digitCount);
}

QString formatDocumentNumber(qint64 number, int digitCount)
{
    // Padding never shortens: 1234 with three digits stays "1234".
    return QString::number(number).rightJustified(digitCount, QLatin1Char('0'));
}

int chooseNewRow(GridTable &reg, int selectedRow)
{
    // There is no early exit, so the last free row wins, even over an empty row the user selected.
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (reg.cell(kNumberColumn, r).isEmpty())
            selectedRow = r;
    }
    if (!reg.cell(kNumberColumn, selectedRow).isEmpty()) {
        reg.setRowCount(reg.rowCount() + 1);
        selectedRow = reg.rowCount() - 1;
    }
    return selectedRow;
}

std::optional<DeletedDocument> deleteDocument(GridTable &reg, int selectedRow, const gridtable::Beep &beep)
{
    std::optional<DeletedDocument> deleted;
    // With fewer than three rows there is at most one record, so row 1 is meant whatever is
    // selected.
    const int row = reg.rowCount() < 3 ? 1 : selectedRow;
    if (row > 0 && row < reg.rowCount() && !reg.cell(kNumberColumn, row).isEmpty()) {
        deleted = DeletedDocument { row, {} };
        for (int c = 0; c < reg.columnCount(); ++c)
            deleted->cells.append(reg.cell(c, row).toString());
    }
    if (reg.rowCount() < 3) {
        for (int c = 0; c < reg.columnCount(); ++c)
            reg.setCell(c, 1, QString());
    } else {
        reg.deleteRow(selectedRow, beep);
    }
    return deleted;
}

int restoreDocument(GridTable &reg, const DeletedDocument &document)
{
    // The upper bound is one past the last row, which stands for appending.
    int row = std::clamp(document.row, 1, reg.rowCount());
    const bool emptiedOnly = reg.rowCount() == 2 && row == 1 && reg.cell(kNumberColumn, 1).isEmpty();
    if (!emptiedOnly) {
        // The rows from row on move down one, the heights staying with their positions.
        QList<int> order;
        order.reserve(reg.rowCount());
        // With records 1 to 3 and row 2 the order becomes 1, 4, 2, 3: the blank row added below as
        // 4 lands at position 2.
        for (int r = 1; r < reg.rowCount(); ++r) {
            if (r == row)
                order.append(reg.rowCount());
            order.append(r);
        }
        if (row == reg.rowCount())
            order.append(reg.rowCount());
        reg.setRowCount(reg.rowCount() + 1);
        reg.reorderRows(order);
    }
    // Widened when the register now has fewer columns, so no saved text is lost; in a wider one,
    // value() gives empty text for the extra cells.
    if (reg.columnCount() < document.cells.size())
        reg.setColumnCount(int(document.cells.size()));
    for (int c = 0; c < reg.columnCount(); ++c)
        reg.setCell(c, row, document.cells.value(c));
    return row;
}

} // namespace app
