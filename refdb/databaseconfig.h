// SPDX-License-Identifier: GPL-3.0-or-later
// The six reference databases: what each one's window shows, searches, writes and keeps in its file.
#pragma once

#include <QList>
#include <QString>

namespace refdb {

enum class Database { Payers, Recipients, PayerBanks, RecipientBanks, Purposes, Taxes };

struct ColumnConfig {
    QString caption; // written into row 0 on save, where the database writes captions
    int width = 0; // the width a new table starts with
};

struct SearchFieldConfig {
    QString label;
    int column = 0; // the column the field searches and writes
};

enum class CaptionRule {
    OnSave, // the captions go into row 0 on every save
    OnActivate, // the captions go into row 0 each time the window is activated
    FromFile // row 0 stays as the file has it
};

// What a reference window shows and how it takes keys; the bank directory has one too.
struct WindowConfig {
    QString windowName; // the window's name in the program ("TForm3")
    QString caption;
    QList<SearchFieldConfig> fields;
    bool enterInTableInserts = true; // Enter in the table presses "Вставить в документ "
    bool escapeExits = false; // Esc presses "Выйти "
    bool multiLineField = false; // one multi-line box instead of single-line fields
    bool capitalFirstField = false; // search field 1 turns every letter it receives into a capital
    int accountColumn = -1; // a column of 20-digit accounts, kept wide enough to show them
};

struct DatabaseConfig {
    Database database = Database::Payers;
    WindowConfig window;
    QString fileName; // in the program directory
    QList<ColumnConfig> columns;
    bool fixedColumnCount = false; // the save sets the column count to columns.size()
    CaptionRule captions = CaptionRule::OnSave;
    bool recordOperations = true; // add, delete and change
    int changedFields = 0; // "Изменить запись " writes fields 1 to this one
    bool importsBanks = false; // "Вставить из основной базы данных " takes a bank from the directory
};

const DatabaseConfig &databaseConfig(Database database);

// The five databases that the editor fills while their windows are hidden, in the order the program
// saves them at exit.
inline constexpr Database kSavedAtExit[] = { Database::Payers, Database::Recipients, Database::PayerBanks,
    Database::RecipientBanks, Database::Purposes };

} // namespace refdb
