// SPDX-License-Identifier: GPL-3.0-or-later
// Locking the current book, and writing its register only over the file read.
#include "bookhold.h"

#include "platform/runtimeerror.h"

#include <QFileInfo>

#include <utility>

namespace app {
namespace {

// Whether the file at path still has the size and time of stamp; a file written anew has a new time.
bool stillOnDisk(const platform::FileStamp &stamp, const QString &path)
{
    const QFileInfo now(path);
    if (!now.isFile())
        return !stamp.exists;
    return stamp.exists && now.size() == stamp.size && now.lastModified() == stamp.modified;
}

} // namespace

void BookHold::take(const QString &book, const QString &registerPath)
{
    m_readBesideLock = false;
    if (!m_lock || m_lock->path() != registerPath || !m_lock->isLocked()) {
        if (!m_ahead || m_ahead->path() != registerPath)
            takeAhead(registerPath);
        m_lock = std::move(m_ahead);
        m_readBesideLock = true;
    }
    m_ahead.reset();
    m_book = book;
    m_disk = platform::DiskCheck(registerPath);
}

void BookHold::takeAhead(const QString &registerPath, std::unique_ptr<platform::FileLock> startedAhead)
{
    if (m_lock && m_lock->path() == registerPath && m_lock->isLocked())
        return;
    if (startedAhead && startedAhead->path() == registerPath) {
        m_ahead = std::move(startedAhead);
        return;
    }
    m_ahead = std::make_unique<platform::FileLock>(registerPath);
    m_ahead->tryLockAhead();
}

bool BookHold::noteRead(platform::FileStamp stamp)
{
    // The book's last holder writes the register before it gives the lock up, so a register read
    // while the lock was being taken may be gone once it is taken; after that nobody else writes it.
    const bool current
        = !std::exchange(m_readBesideLock, false) || readOnly() || stillOnDisk(stamp, m_disk.path());
    m_disk.noteRead(std::move(stamp));
    return current;
}

void BookHold::release()
{
    m_ahead.reset();
    m_lock.reset();
    m_book.clear();
    m_disk = platform::DiskCheck(QString());
}

namespace {

QString heldMessage(const QString &book, const platform::FileLock &lock)
{
    return QStringLiteral("Книга «%1» открыта в другой программе (%2)").arg(book, lock.holder());
}

} // namespace

QString BookHold::heldElsewhere() const
{
    return m_lock ? heldMessage(m_book, *m_lock) : QString();
}

QString BookHold::readOnlyNotice() const
{
    return heldElsewhere()
        + QStringLiteral(". Здесь она открыта только для просмотра: документы можно смотреть, искать, "
                         "печатать и выгружать, но не изменять.");
}

void BookHold::requireWritable() const
{
    if (readOnly())
        throw platform::RuntimeError(heldElsewhere()
            + QStringLiteral(": добавлять, изменять, удалять и сортировать документы нельзя."));
}

void BookHold::requireDeletable(const QString &book, const QString &registerPath) const
{
    if (m_lock && m_lock->path() == registerPath) {
        if (readOnly())
            throw platform::RuntimeError(heldElsewhere() + QStringLiteral(": удалить её нельзя."));
        return;
    }
    platform::FileLock lock(registerPath);
    if (!lock.tryLock())
        throw platform::RuntimeError(heldMessage(book, lock) + QStringLiteral(": удалить её нельзя."));
}

void BookHold::write(const std::function<void(platform::TextWriter &)> &fill)
{
    if (readOnly())
        return;
    m_disk.write(fill);
}

} // namespace app
