// SPDX-License-Identifier: GPL-3.0-or-later
// A file held by one program at a time through a lock file beside it, which also says who holds it.
#pragma once

#include <QLockFile>
#include <QString>

#include <future>
#include <memory>

namespace platform {

// The lock of a file: "<path>.lock" (QLockFile, which knows a lock left by a program that ended
// without removing it by its host and process, and takes such a stale lock over), and the holder's
// user name in "<path>.lock.user".
class FileLock {
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock, or keeps it when this lock already holds it; false when another running
    // program holds it.
    bool tryLock();
    // Starts tryLock() on a thread of its own and returns at once: creating the lock files and
    // syncing them to disk goes on beside the caller's work. Every other member waits for it first,
    // so what it finds is the same as if tryLock() had been called here.
    void tryLockAhead();
    // Waits for a lock started ahead to be taken or found held by another program.
    void wait() const;
    void unlock();
    bool isLocked() const;
    const QString &path() const { return m_path; }

    // Who holds the lock that tryLock() found taken: "пользователь ivanov, компьютер buh-2".
    QString holder() const;

private:
    QString m_path;
    // Set by wait() from the lock started ahead.
    mutable std::unique_ptr<QLockFile> m_lock;
    mutable std::future<std::unique_ptr<QLockFile>> m_pending;
};

// The name of the user this program runs for, as the system gives it; empty when it gives none.
QString userName();

} // namespace platform
