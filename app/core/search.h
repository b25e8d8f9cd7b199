// SPDX-License-Identifier: GPL-3.0-or-later
// The search query: documents whose marked fields contain a text, in the current book or in all books.
#pragma once

#include "gridtable/gridtable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class ProgramDir;
}

namespace app {

class Books;

// One hit: the book, the number (register column 0) of the document found and its register row, which
// tells apart documents that share a number.
struct SearchHit {
    QString book;
    QString number;
    int row = 0;
    bool operator==(const SearchHit &) const = default;
};

// The current book, searched as it is in memory, unsaved documents included.
struct CurrentBook {
    QString name;
    const gridtable::GridTable *reg = nullptr;
};

// What the query looks for: the text, matched with case anywhere in a cell (an empty text matches
// nothing), and one mark per register column.
struct SearchQuery {
    QString text;
    QList<bool> marks;
};

// Appends one hit for every marked column of a record row that contains the text, column by
// column and within a column row by row, so a document may be listed more than once. Throws
// "List index out of bounds (c)" at the first column c that has no mark.
void searchRegister(
    const gridtable::GridTable &reg, const QString &book, const SearchQuery &query, QList<SearchHit> &hits);

// Called for a book whose register cannot be read, with the run time's message.
using SkippedBook = std::function<void(const QString &book, const QString &message)>;

// Searches each named book: the current one in memory, every other one by reading its register file
// into scratch, as last saved (an old layout converted); a book that cannot be read is reported and
// skipped. Any other error stops the search.
QList<SearchHit> searchBooks(const Books &books, const QStringList &names, const platform::ProgramDir &dir,
    const SearchQuery &query, const CurrentBook &current, gridtable::GridTable &scratch,
    const SkippedBook &skipped);

} // namespace app
