// SPDX-License-Identifier: GPL-3.0-or-later
// setyp.ini as the main window reads it at its first activation and writes it at exit, with the
// repair of a damaged file and the check that no other program wrote it meanwhile.
#pragma once

#include "workspace/settings.h"

#include "platform/diskcheck.h"
#include "platform/filelock.h"

#include <QString>

#include <functional>

namespace app {

// A file that exists but cannot be read is damaged: every start would fail on it the same way, so it
// is set aside when the read fails ("setyp.ini.bad-<date-time>") and written anew at exit from what
// the program holds. The file is written only by the program that locked it first; the exit of any
// other leaves it as it is.
class SettingsStore {
public:
    // Starts taking the file's lock beside the start-up; read() waits for it.
    explicit SettingsStore(QString path);

    // Reads line 1 and hands the book's name (empty for none) to openBook, then reads the rest.
    // Throws RuntimeError; for a damaged file the first message also says where it was set aside.
    workspace::Settings read(const std::function<void(const QString &book)> &openBook);
    // Writes the file at exit. Settings that were never read are defaults, so an undamaged file
    // that was not read stays as it is; so does a file another program holds, or a damaged one
    // that could not be set aside. A file changed on disk since it was read is not written over:
    // the settings go into a conflict copy beside it. Throws RuntimeError.
    void write(const QString &book, const workspace::Settings &settings, bool read);

    const platform::FileLock &lock() const { return m_lock; }

private:
    void readChecked(const std::function<void()> &step);

    platform::DiskCheck m_disk;
    platform::FileLock m_lock;
    bool m_damaged = false;
    bool m_setAside = false; // the damaged file has been set aside, or could not be
    bool m_keepFile = false; // the damaged file could not be set aside
};

// What the first message about a damaged setyp.ini adds: where the file went, or why it could not.
QString damagedSettingsNotice(const QString &setAsideNote);

} // namespace app
