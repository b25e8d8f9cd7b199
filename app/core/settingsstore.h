// SPDX-License-Identifier: GPL-3.0-or-later
// setyp.ini as the main window reads it at its first activation and writes it at exit, with the
// repair of a damaged file.
#pragma once

#include "workspace/settings.h"

#include <QString>

#include <functional>

namespace app {

// A file that exists but cannot be read is damaged: every start would fail on it the same way, so at
// exit it is kept as "setyp.ini.bad" and written anew from what the program holds.
class SettingsStore {
public:
    explicit SettingsStore(QString path);

    // Reads line 1 and hands the book's name (empty for none) to openBook, then reads the rest.
    // Throws RuntimeError; for a damaged file the first message also says it will be set aside.
    workspace::Settings read(const std::function<void(const QString &book)> &openBook);
    // Writes the file at exit. Settings that were never read are defaults, so an undamaged file
    // that was not read stays as it is. Throws RuntimeError.
    void write(const QString &book, const workspace::Settings &settings, bool read) const;

    QString damagedCopyPath() const { return m_path + QStringLiteral(".bad"); }

private:
    void readChecked(const std::function<void()> &step);

    QString m_path;
    bool m_damaged = false;
};

inline const QString kDamagedSettingsNotice = QStringLiteral(
    "Файл настроек setyp.ini повреждён. При выходе из программы он будет сохранён как setyp.ini.bad, "
    "а настройки записаны заново.");

} // namespace app
