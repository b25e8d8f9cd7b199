// SPDX-License-Identifier: GPL-3.0-or-later
// Reading setyp.ini in its order, and setting a damaged one aside at exit.
#include "settingsstore.h"

#include "setypfile.h"

#include "platform/filecopy.h"
#include "platform/runtimeerror.h"

#include <QFileInfo>

#include <optional>

namespace app {

SettingsStore::SettingsStore(QString path) : m_path(std::move(path))
{
}

void SettingsStore::readChecked(const std::function<void()> &step)
{
    try {
        step();
    } catch (const platform::RuntimeError &error) {
        // A missing file is no damage: the exit writes one.
        if (!QFileInfo::exists(m_path) || m_damaged)
            throw;
        m_damaged = true;
        throw platform::RuntimeError(error.text() + QStringLiteral("\n\n") + kDamagedSettingsNotice);
    }
}

workspace::Settings SettingsStore::read(const std::function<void(const QString &)> &openBook)
{
    std::optional<SetypReader> reader;
    QString book;
    readChecked([&] {
        reader.emplace(m_path);
        book = reader->readBookName();
    });
    openBook(book);
    workspace::Settings settings;
    readChecked([&] { settings = reader->readSettings(); });
    m_damaged = false;
    return settings;
}

void SettingsStore::write(const QString &book, const workspace::Settings &settings, bool read) const
{
    const bool exists = QFileInfo::exists(m_path);
    if (m_damaged && exists)
        platform::copyFile(m_path, damagedCopyPath());
    else if (!read && exists)
        return;
    writeSetyp(m_path, book, settings);
}

} // namespace app
