// SPDX-License-Identifier: GPL-3.0-or-later
// File locks through QLockFile, with the holder's user name beside the lock.
#include "filelock.h"

#include <QFile>
#include <QSysInfo>

namespace platform {
namespace {

QString userFile(const QString &path)
{
    return path + QStringLiteral(".lock.user");
}

// The lock of path, taken or found held by another program; it is made on whatever thread calls
// this (QLockFile has no thread of its own) and may be used on any other.
std::unique_ptr<QLockFile> takeLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Only a lock whose program has ended is stale: a document may stay open for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        QFile user(userFile(path));
        if (user.open(QIODevice::WriteOnly | QIODevice::Truncate))
            user.write(userName().toUtf8());
    }
    return lock;
}

} // namespace

QString userName()
{
    for (const char *variable : { "USERNAME", "USER", "LOGNAME" }) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

FileLock::FileLock(QString path) : m_path(std::move(path))
{
}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::tryLock()
{
    if (isLocked())
        return true;
    m_lock = takeLock(m_path);
    return m_lock->isLocked();
}

// Where no thread can be had, the lock is taken when it is first waited for.
void FileLock::tryLockAhead()
{
    if (isLocked())
        return;
    m_pending = std::async(std::launch::async | std::launch::deferred, takeLock, m_path);
}

void FileLock::wait() const
{
    if (m_pending.valid())
        m_lock = m_pending.get();
}

bool FileLock::isLocked() const
{
    wait();
    return m_lock && m_lock->isLocked();
}

void FileLock::unlock()
{
    if (!isLocked())
        return;
    QFile::remove(userFile(m_path));
    m_lock->unlock();
}

QString FileLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    wait();
    if (m_lock)
        m_lock->getLockInfo(&pid, &host, &application);
    QFile user(userFile(m_path));
    const QString name
        = user.open(QIODevice::ReadOnly) ? QString::fromUtf8(user.readAll()).trimmed() : QString();
    return QStringLiteral("пользователь %1, компьютер %2")
        .arg(name.isEmpty() ? QStringLiteral("неизвестен") : name,
            host.isEmpty() ? QStringLiteral("неизвестен") : host);
}

} // namespace platform
