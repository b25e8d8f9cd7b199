// SPDX-License-Identifier: GPL-3.0-or-later
// A file held by one program at a time through a lock file beside it, which also says who holds it.
#pragma once

#include <QLockFile>
#include <QString>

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
    void unlock();
    bool isLocked() const { return m_lock && m_lock->isLocked(); }
    const QString &path() const { return m_path; }

    // Who holds the lock that tryLock() found taken: "пользователь ivanov, компьютер buh-2".
    QString holder() const;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// The name of the user this program runs for, as the system gives it; empty when it gives none.
QString userName();

} // namespace platform
