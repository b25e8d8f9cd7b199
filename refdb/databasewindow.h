// SPDX-License-Identifier: GPL-3.0-or-later
// The window of an editable reference database: its table loaded at creation, saved on every close.
#pragma once

#include "referencewindow.h"

#include "platform/programdir.h"

namespace refdb {

class TForm14;

class DatabaseWindow : public ReferenceWindow {
    Q_OBJECT

public:
    // Reads the database's file; a missing or unreadable one is reported and leaves an empty table.
    DatabaseWindow(Database database, const platform::ProgramDir &programDir, platform::Ui &ui,
        QWidget *parent = nullptr);

    const DatabaseConfig &config() const { return m_config; }
    // The directory "Вставить из основной базы данных " takes banks from (bank databases only).
    void setBankDirectory(TForm14 *directory);

    // Writes the table to the database's file, with the column count and captions it keeps.
    void save();

    void Button1Click(); // "Добавить запись в базу ": also the add of callers, with the window hidden
    void Button2Click(); // "Удалить запись из базы "
    void Button3Click(); // "Изменить запись "
    void Button4Click(); // "Вставить из основной базы данных "

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QStringList searchTexts() const;

    const DatabaseConfig &m_config;
    platform::ProgramDir m_programDir;
    TForm14 *m_directory = nullptr;
};

} // namespace refdb
