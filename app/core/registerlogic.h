// SPDX-License-Identifier: GPL-3.0-or-later
// The document register: column naming, numbering, choosing a row, deleting and sorting documents.
#pragma once

#include "gridtable/gridtable.h"

#include "platform/locale.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// Register column holding the document number, and the one holding its date.
constexpr int kNumberColumn = 0;
constexpr int kDateColumn = 11;

// A register column's name from a block alias: "<Nomer>" gives "Nomer"; no ">" gives "".
QString columnNameFromAlias(const QString &alias);
// Fills row 0 from one text per block (aliases, or after the new-year transition the block
// texts), renames "Nomer", "Data" and "Сумма1" and hides the columns kept for the tax fields.
// Returns whether a name changed.
bool nameColumns(gridtable::GridTable &reg, const QStringList &blockAliases);

// The last column whose row 0 is name, or -1.
int columnNamed(const gridtable::GridTable &reg, const QString &name);

// A document number as the register writes it: padded with "0" to digitCount.
QString formatDocumentNumber(qint64 number, int digitCount);
// The largest number in the number column plus one, padded with "0" to digitCount.
// Throws RuntimeError for a number cell that is not an integer.
QString nextDocumentNumber(const gridtable::GridTable &reg, int digitCount);

// The record rows that hold a document: those with a number.
qsizetype countDocuments(const gridtable::GridTable &reg);

// The row a new document goes to: the last record row with an empty number cell, else the
// selected row when its number cell is empty, else a row appended to the register.
int chooseNewRow(gridtable::GridTable &reg, int selectedRow);

// A document taken out of the register: the row it stood at and the texts of its cells.
struct DeletedDocument {
    int row = 0;
    QStringList cells;
};

// Deletes the selected document; with a single record row that row is emptied instead. Returns
// what was deleted, nothing for the header row (which beeps) or a row that held no document.
std::optional<DeletedDocument> deleteDocument(
    gridtable::GridTable &reg, int selectedRow, const gridtable::Beep &beep);
// Puts a deleted document back at its row, the rows from there on moving down (into the emptied
// row 1 when deleting the only document emptied it); beyond the last row it is appended. Returns
// the row it now stands at.
int restoreDocument(gridtable::GridTable &reg, const DeletedDocument &document);

enum class SortKey { Number, Date, Recipient, Tax };

// Reorders the record rows as a selection sort with a running key does (see runningkeyorder.h):
// numbers, dates and tax codes ascending, recipients by descending Windows-1251 codes. Every key
// is read before any row moves, so a key that is not a number or a date throws RuntimeError with
// the register unchanged, as does "List index out of bounds (-1)" when the key column is missing.
void sortRegister(gridtable::GridTable &reg, SortKey key, const platform::Locale &locale);

// The column of the amount in figures, which the view shows as money.
inline const QString kAmountColumnName = QStringLiteral("Сумма");

// The column the tax sort keys on, whose empty cells hide a document from the sorted view.
inline const QString kTaxColumnName = QStringLiteral("45");

} // namespace app
