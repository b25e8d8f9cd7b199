// SPDX-License-Identifier: GPL-3.0-or-later
// The hold of the program on its current book: the register's lock and the register as it was read.
#pragma once

#include "platform/diskcheck.h"
#include "platform/filelock.h"

#include <QString>

#include <functional>
#include <memory>

namespace app {

// A book is held by the program that opened it first, through a lock beside its register; another
// program opens it read-only: it may show, search, print and export the documents, but nothing it
// holds of the book is written back.
class BookHold {
public:
    // Takes the lock of the book's register (the one takeAhead started), keeping the lock already held
    // when it is the same book's; call it, or takeAhead, before reading the register, and noteRead
    // after: the lock is taken beside the read.
    void take(const QString &book, const QString &registerPath);
    // Starts taking the lock of another book's register beside the work that follows (writing the
    // current register, reading the other), while the book held stays held; take() goes on with it.
    // A lock of that register started earlier still (startedAhead) goes on instead of a new one.
    void takeAhead(const QString &registerPath, std::unique_ptr<platform::FileLock> startedAhead = nullptr);
    // Gives up a lock taken ahead for a book that did not become current.
    void dropAhead() { m_ahead.reset(); }
    // Takes stamp, what the reader of the register found, as the register read. False when the
    // register must be read again (and noted again): the program that held the book before wrote it
    // anew after it was read, while the lock was being taken.
    bool noteRead(platform::FileStamp stamp);
    // Gives the lock up; there is no book held then.
    void release();

    bool readOnly() const { return m_lock && !m_lock->isLocked(); }
    // "Книга «Касса» открыта в другой программе (пользователь ivanov, компьютер buh-2)"
    QString heldElsewhere() const;
    // What the program says when it opens a book read-only.
    QString readOnlyNotice() const;
    // Throws RuntimeError, saying that the book is open elsewhere, when it is read-only.
    void requireWritable() const;
    // Throws RuntimeError when another program holds the book named (held or not by this one).
    void requireDeletable(const QString &book, const QString &registerPath) const;

    // Writes the register, filled by fill(out), over the file read, or into a conflict copy beside it
    // when the file changed on disk since (see platform::DiskCheck). Nothing for a read-only book.
    void write(const std::function<void(platform::TextWriter &out)> &fill);

private:
    QString m_book;
    std::unique_ptr<platform::FileLock> m_lock;
    std::unique_ptr<platform::FileLock> m_ahead; // taken ahead, for the book that becomes current next
    bool m_readBesideLock = false; // the lock was started for take() and the read not yet noted
    platform::DiskCheck m_disk { QString() };
};

} // namespace app
