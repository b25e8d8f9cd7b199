// SPDX-License-Identifier: GPL-3.0-or-later
// A reference database as a grid table: loading, saving, the linear finds and the record operations.
#pragma once

#include "databaseconfig.h"

#include "gridtable/gridtable.h"

#include <QStringList>

namespace platform {
class ProgramDir;
class TextWriter;
} // namespace platform

namespace refdb {

// The table of a database without a file: the start widths, a blank header row and one free row.
gridtable::GridTable emptyDatabase(const DatabaseConfig &config);

// Replaces table with the database's file. Throws platform::RuntimeError when the file is missing
// or unreadable; the table then keeps what was read before the error, at least one free row. A file
// that is there but cannot be read is set aside first, and the error names the copy; when it cannot
// be set aside, keepFile (when given) is set: the file must then not be written over.
void loadDatabase(gridtable::GridTable &table, const DatabaseConfig &config,
    const platform::ProgramDir &programDir, bool *keepFile = nullptr);
// Brings the column count and the captions to what the database keeps, then writes the file at path.
void saveDatabase(gridtable::GridTable &table, const DatabaseConfig &config, const QString &path);
// The same, with the lines going into out, for its caller to commit.
void saveDatabase(gridtable::GridTable &table, const DatabaseConfig &config, platform::TextWriter &out);
// Writes the captions of the instance table into row 0.
void writeCaptions(gridtable::GridTable &table, const DatabaseConfig &config);

// The first record row from `from` down whose cell in column contains text (exact case); -1 when
// none does or text is empty.
int findRow(const gridtable::GridTable &table, int column, QStringView text, int from = 1);
// The first record row whose cell in column equals text, -1 when none does.
int rowWithCell(const gridtable::GridTable &table, int column, QStringView text);

// Writes texts into row, each into the column of its search field; fieldCount limits how many fields.
void writeRecord(gridtable::GridTable &table, int row, const DatabaseConfig &config, const QStringList &texts,
    int fieldCount);
// Fills the last free row (first cell empty) or, with none, a row appended at the end; returns it.
// `selected` is the row selected before: it is the one filled when it is the only candidate.
int addRecord(
    gridtable::GridTable &table, int selected, const DatabaseConfig &config, const QStringList &texts);
// Removes the record row (the only record is emptied instead); a row that is no record beeps.
void deleteRecord(gridtable::GridTable &table, int row, const gridtable::Beep &beep);

} // namespace refdb
