// SPDX-License-Identifier: GPL-3.0-or-later
// Reading setyp.ini in its order, setting a damaged one aside, and writing it at exit.
#include "settingsstore.h"

#include "setypfile.h"

#include "platform/runtimeerror.h"
#include "platform/setaside.h"

#include <QFileInfo>

#include <optional>

namespace app {

SettingsStore::SettingsStore(QString path) : m_disk(path), m_lock(std::move(path))
{
    m_lock.tryLockAhead();
}

QString damagedSettingsNotice(const QString &setAsideNote)
{
    return setAsideNote + QStringLiteral(". При выходе из программы настройки будут записаны заново.");
}

void SettingsStore::readChecked(const std::function<void()> &step)
{
    try {
        step();
    } catch (const platform::RuntimeError &error) {
        // A missing file is no damage: the exit writes one.
        if (!QFileInfo::exists(m_disk.path()))
            throw;
        m_damaged = true;
        if (std::exchange(m_setAside, true))
            throw;
        QString note;
        try {
            note = damagedSettingsNotice(platform::setAsideNote(
                QStringLiteral("настроек setyp.ini"), platform::setAsideDamaged(m_disk.path())));
        } catch (const platform::RuntimeError &copyError) {
            m_keepFile = true;
            note = copyError.message();
        }
        throw platform::RuntimeError(error.text() + QStringLiteral("\n\n") + note);
    }
}

workspace::Settings SettingsStore::read(const std::function<void(const QString &)> &openBook)
{
    // Read only once the lock is decided: a file read while its last holder could still write it
    // would be stale under the lock.
    m_lock.wait();
    std::optional<SetypReader> reader;
    QString book;
    readChecked([&] {
        m_disk.noteRead();
        reader.emplace(m_disk.path());
        book = reader->readBookName();
    });
    openBook(book);
    workspace::Settings settings;
    readChecked([&] { settings = reader->readSettings(); });
    m_damaged = false;
    return settings;
}

void SettingsStore::write(const QString &book, const workspace::Settings &settings, bool read)
{
    if (!m_lock.isLocked() || m_keepFile)
        return;
    if (!read && !m_damaged && QFileInfo::exists(m_disk.path()))
        return;
    m_disk.write([&](platform::TextWriter &out) { writeSetyp(out, book, settings); });
}

} // namespace app
