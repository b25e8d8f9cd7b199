// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the program's books and documents and filling the form with one of them.
#include "documentdata.h"

#include "formfile.h"

#include "gridtable/gridtablefile.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace designer {
namespace {

// Compared letter for letter with the first line of setyp.ini, so the spelling must stay as it is.
const QString kNoBook = QStringLiteral("Basenotfount");
const QString kRegisterSuffix = QStringLiteral(".ptd");

// The form as the program loads it from its file.
printform::PrintForm loadedForm(const FormFrame &frame, const DesignObjects &objects)
{
    // The objects take the way of a real form: written to a temporary file, then read by
    // LoadPrintForm(). Unsaved edits are thus included, and the form file itself is not touched.
    // The folder and its file are deleted on return, when the form is already loaded.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw platform::RuntimeError(platform::ioErrorMessage(true));
    const QString path = dir.filePath(QStringLiteral("form.frd"));
    writeFormFile(path, formFileLines(frame, objects));
    printform::PrintForm form;
    form.LoadPrintForm(path);
    return form;
}

} // namespace

QStringList bookNames(const platform::ProgramDir &programDir)
{
    QStringList names;
    // Sorted by name; a folder that does not exist gives an empty list and not an error.
    const QFileInfoList files
        = QDir(programDir.file(QStringLiteral("Document"))).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        // The suffix matches in either case and is cut by its length: "Book.PTD" becomes "Book".
        // readBook() adds it again.
        if (file.fileName().endsWith(kRegisterSuffix, Qt::CaseInsensitive))
            names.append(file.fileName().chopped(kRegisterSuffix.size()));
    }
    return names;
}

QString currentBookName(const platform::ProgramDir &programDir)
{
    try {
        platform::TextReader setyp(programDir.file(QStringLiteral("setyp.ini")));
        const QString name = setyp.readLine();
        return name == kNoBook ? QString() : name;
    } catch (const platform::RuntimeError &) {
        return {}; // no settings yet: no book is current
    }
}

gridtable::GridTable readBook(const platform::ProgramDir &programDir, const QString &book)
{
    gridtable::GridTable reg;
    gridtable::readGridTable(
        reg, programDir.file(QStringLiteral("Document\\") + book + kRegisterSuffix), programDir);
    return reg;
}

QList<BookDocument> bookDocuments(
    const FormFrame &frame, const DesignObjects &objects, const gridtable::GridTable &reg)
{
    const printform::PrintForm form = loadedForm(frame, objects);
    // A block's position among the blocks is also its column in the register, so the alias is
    // looked up in the loaded form. The first match counts, and -1 means the form has no such
    // block.
    const auto column = [&](const QString &alias) {
        for (qsizetype k = 0; k < form.blocks().size(); ++k) {
            if (form.blocks().at(k).Alias == alias)
                return int(k);
        }
        return -1;
    };
    const int columns[] = { column(QStringLiteral("<Nomer>")), column(QStringLiteral("<Data>")),
        column(QStringLiteral("<Получатель>")), column(QStringLiteral("<Сумма1>")) };
    QList<BookDocument> documents;
    // Row 0 is passed over. With four rows and an empty first cell in row 2, the documents are
    // rows 1 and 3.
    for (int row = 1; row < reg.rowCount(); ++row) {
        if (reg.cell(0, row).isEmpty())
            continue;
        QStringList parts;
        for (int c : columns) {
            // Empty values are left out, so the label has no stray commas: a number and an amount
            // alone give "12, 500.00". simplified() turns line breaks and runs of spaces into
            // single spaces.
            if (const QString text = reg.cell(c, row).toString().simplified(); c >= 0 && !text.isEmpty())
                parts.append(text);
        }
        // The row is kept beside the label because skipped rows make a document's place in the
        // list differ from its row.
        documents.append({ row, parts.join(QStringLiteral(", ")) });
    }
    return documents;
}

printform::PrintForm formWithDocument(
    const FormFrame &frame, const DesignObjects &objects, const gridtable::GridTable &reg, int row)
{
    printform::PrintForm form = loadedForm(frame, objects);
    // For -1 the register is not read, so an empty one will do, and the form keeps the contents it
    // was loaded with.
    if (row >= 0)
        form.RowToBlocks(reg, row);
    return form;
}

} // namespace designer
