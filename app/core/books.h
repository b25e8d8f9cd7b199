// SPDX-License-Identifier: GPL-3.0-or-later
// Books on disk: the book record (.bok), the register file (.ptd) and its copy (.iptd) in Document.
#pragma once

#include "platform/programdir.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace app {

class Books {
public:
    explicit Books(platform::ProgramDir dir) : m_dir(std::move(dir)) { }

    QString recordPath(const QString &name) const;
    QString registerPath(const QString &name) const;
    QString registerCopyPath(const QString &name) const;
    // "\Chablons\1.dec" under the program directory.
    QString defaultTemplatePath() const;
    QString emptyRegisterPath() const;

    // One name per "*.bok" file (extension in any case) of the books folder, sorted by file name
    // without regard to case; a name ends at the file name's first ".bok" (empty when there is
    // none in lowercase).
    QStringList list() const;
    // The books folder, "Document" under the program directory.
    QString folder() const;

    // Writes the book record and, when the book has no register yet, copies the empty register.
    // Throws RuntimeError.
    void saveRecord(const QString &name, const QString &templatePath) const;
    // The fill template path: the record's first line, empty when the book has no record.
    // Throws RuntimeError.
    QString readTemplatePath(const QString &name) const;
    bool hasRegister(const QString &name) const;
    // Sets the register file, and the copy of the last exit, aside as they are on disk
    // ("<name>.ptd.bad-<date-time>", never over an older copy); returns the note that tells the
    // user so. Throws RuntimeError.
    QString setAsideDamagedRegister(const QString &name) const;
    // "Document\Удалённые": where deleted books are kept, as books that can be brought back.
    QString deletedFolder() const;
    // Moves the book's record, register and register copy, those that are there, into the deleted
    // books' folder under the book's name; when a deleted book of that name is there already, the
    // name takes the date and time of now ("Касса 2026-12-20 17-45-03"). Returns the name the
    // book has there. A file that cannot be moved throws RuntimeError naming it, and the files
    // moved before it go back.
    QString moveToDeleted(const QString &name, const QDateTime &now) const;

private:
    QString bookFile(const QString &name, const QString &extension) const;

    platform::ProgramDir m_dir;
};

// The file names of the fill templates in folder ("*.dec", extension in any case), sorted by name
// without regard to case.
QStringList templateFiles(const QString &folder);

// A name used in file names must stay inside the books folder: no path separator, no drive or
// device part, not "." or "..".
bool isSafeBookName(const QString &name);
inline const QString kUnsafeBookNameMessage = QStringLiteral("Недопустимое имя книги");

// "Удалить книгу «Касса» (3 документа)?"
QString deleteBookQuestion(const QString &name, qsizetype documents);

} // namespace app
