// SPDX-License-Identifier: GPL-3.0-or-later
// The window of an editable reference database: its table loaded at creation, saved on every close.
#pragma once

#include "referencewindow.h"

#include "platform/diskcheck.h"
#include "platform/filelock.h"
#include "platform/programdir.h"

namespace refdb {

class TForm14;

class DatabaseWindow : public ReferenceWindow {
    Q_OBJECT

public:
    // Starts taking the lock of the database's file and reads it; a missing or unreadable one is reported
    // and leaves an empty table, a damaged one is set aside first.
    DatabaseWindow(Database database, const platform::ProgramDir &programDir, platform::Ui &ui,
        QWidget *parent = nullptr);

    const DatabaseConfig &config() const { return m_config; }
    // The directory "Вставить из основной базы данных " takes banks from (bank databases only).
    void setBankDirectory(TForm14 *directory);

    // Writes the table to the database's file, with the column count and captions it keeps; a file
    // changed on disk since it was read gets a conflict copy beside it instead. Nothing is written
    // while another program holds the file, or when a damaged file could not be set aside.
    void save();
    // The lock of the database's file: not locked when another program held it first.
    const platform::FileLock &lock() const { return m_lock; }

    void Button1Click(); // "Добавить запись в базу ": also the add of callers, with the window hidden
    void Button2Click(); // "Удалить запись из базы "
    void Button3Click(); // "Изменить запись "
    void Button4Click(); // "Вставить из основной базы данных "

protected:
    void addControls() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QStringList searchTexts() const;

    const DatabaseConfig &m_config;
    platform::ProgramDir m_programDir;
    platform::FileLock m_lock;
    platform::DiskCheck m_disk;
    bool m_keepFile = false; // the file was damaged and could not be set aside
    TForm14 *m_directory = nullptr;
};

} // namespace refdb
