// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, saving, finding, adding, deleting and changing records of a reference database.
#include "records.h"

#include "gridtable/gridtablefile.h"
#include "platform/programdir.h"
#include "platform/setaside.h"
#include "platform/textfile.h"

namespace refdb {

// Treats a grid table as a reference database: row 0 holds the captions and records start at row
// 1. Loading starts from the empty table and lets the file's contents replace it; saving settles
// columns and captions before the lines are written. The finds scan from row 1 down, and a row
// whose first cell is empty counts as free, which is how adding picks its place and why deleting
// the last record only blanks it.
gridtable::GridTable emptyDatabase(const DatabaseConfig &config)
{
    gridtable::GridTable table(int(config.columns.size()), 2);
    for (int c = 0; c < config.columns.size(); ++c)
        table.setColumnWidth(c, config.columns.at(c).width);
    return table;
}

void loadDatabase(gridtable::GridTable &table, const DatabaseConfig &config,
    const platform::ProgramDir &programDir, bool *keepFile)
{
    table = emptyDatabase(config);
    const QString path = programDir.file(config.fileName);
    platform::readOrSetAside(
        path, config.fileName,
        [&] {
            try {
                gridtable::readGridTable(table, path, programDir);
            } catch (...) {
                // A table cut short by the error still has its free row.
                if (table.rowCount() < 2)
                    table.setRowCount(2);
                // Passed on so that readOrSetAside() still learns of the failure; swallowed here,
                // a damaged file would look loaded.
                throw;
            }
        },
        keepFile);
}

void writeCaptions(gridtable::GridTable &table, const DatabaseConfig &config)
{
    for (int c = 0; c < config.columns.size(); ++c)
        table.setCell(c, 0, config.columns.at(c).caption);
}

void saveDatabase(gridtable::GridTable &table, const DatabaseConfig &config, const QString &path)
{
    platform::TextWriter out(path);
    saveDatabase(table, config, out);
    out.commit();
}

void saveDatabase(gridtable::GridTable &table, const DatabaseConfig &config, platform::TextWriter &out)
{
    // Comes before the captions, which are written into a cell for each configured column.
    if (config.fixedColumnCount)
        table.setColumnCount(int(config.columns.size()));
    if (config.captions == CaptionRule::OnSave)
        writeCaptions(table, config);
    gridtable::writeGridTable(table, out);
}

int findRow(const gridtable::GridTable &table, int column, QStringView text, int from)
{
    // Every cell contains the empty text, so without this an emptied search field would jump to
    // the first record.
    if (text.isEmpty())
        return -1;
    for (int r = std::max(from, 1); r < table.rowCount(); ++r) {
        if (table.cell(column, r).contains(text))
            return r;
    }
    return -1;
}

int rowWithCell(const gridtable::GridTable &table, int column, QStringView text)
{
    for (int r = 1; r < table.rowCount(); ++r) {
        if (table.cell(column, r) == text)
            return r;
    }
    return -1;
}

void writeRecord(gridtable::GridTable &table, int row, const DatabaseConfig &config, const QStringList &texts,
    int fieldCount)
{
    // The smallest of the three bounds ends the loop: with fieldCount 3 and two texts, two cells
    // are written and the others keep their text.
    for (int i = 0; i < fieldCount && i < config.window.fields.size() && i < texts.size(); ++i)
        table.setCell(config.window.fields.at(i).column, row, texts.at(i));
}

int addRecord(
    gridtable::GridTable &table, int selected, const DatabaseConfig &config, const QStringList &texts)
{
    int row = selected;
    // There is no break, so the lowest free row wins: with rows 2 and 5 free, row 5 is filled.
    for (int r = 1; r < table.rowCount(); ++r) {
        if (table.cell(0, r).isEmpty())
            row = r;
    }
    // Neither a free row nor a free selected row: with 4 rows (header and 3 records), row becomes
    // 4 and the count 5, so the new index is valid before it is written.
    if (!table.cell(0, row).isEmpty()) {
        row = table.rowCount();
        table.setRowCount(row + 1);
    }
    writeRecord(table, row, config, texts, int(config.window.fields.size()));
    return row;
}

void deleteRecord(gridtable::GridTable &table, int row, const gridtable::Beep &beep)
{
    if (table.rowCount() > 2) {
        table.deleteRow(row, beep);
        return;
    }
    if (row != 1) {
        if (beep)
            beep();
        return;
    }
    // Leaves row 1 with an empty first cell, so the next addRecord() fills it again.
    for (int c = 0; c < table.columnCount(); ++c)
        table.setCell(c, 1, QString());
}

} // namespace refdb
