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
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // Only a lock whose program has ended is stale: a document may stay open for days.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return false;
    QFile user(userFile(m_path));
    if (user.open(QIODevice::WriteOnly | QIODevice::Truncate))
        user.write(userName().toUtf8());
    return true;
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
