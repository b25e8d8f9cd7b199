// SPDX-License-Identifier: GPL-3.0-or-later
// A real document on the designer's form: the program's current book, its documents, and the form
// filled with one of them as the program fills it for printing.
#pragma once

#include "designobject.h"

#include "gridtable/gridtable.h"
#include "printform/printform.h"

namespace platform {
class ProgramDir;
}

namespace designer {

// The books of the program folder (Document\*.ptd), and the one setyp.ini names first.
QStringList bookNames(const platform::ProgramDir &programDir);
// The book setyp.ini names as current; empty when it names none or cannot be read.
QString currentBookName(const platform::ProgramDir &programDir);
// Reads the book's register. Throws platform::RuntimeError.
gridtable::GridTable readBook(const platform::ProgramDir &programDir, const QString &book);

struct BookDocument {
    int row;
    QString label; // number, date, recipient and amount, as the form's blocks place them
};

// The documents of the register (rows with a first cell), described through the form's blocks.
QList<BookDocument> bookDocuments(
    const FormFrame &frame, const DesignObjects &objects, const gridtable::GridTable &reg);

// The form read by the program's loader, its blocks filled from the register's row (none for -1). Throws
// platform::RuntimeError.
printform::PrintForm formWithDocument(
    const FormFrame &frame, const DesignObjects &objects, const gridtable::GridTable &reg, int row);

} // namespace designer
