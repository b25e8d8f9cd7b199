// SPDX-License-Identifier: GPL-3.0-or-later
// The bank directory BANC3.BAS: four lines a bank (name, BIK, correspondent account, one line unseen).
#pragma once

#include "databaseconfig.h"

#include "gridtable/gridtable.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace refdb {

// The columns of the directory table, which the two bank databases share.
inline constexpr int kBankNameColumn = 0;
inline constexpr int kBikColumn = 1;
inline constexpr int kBankAccountColumn = 2;

struct Bank {
    QString name;
    QString bik;
    QString account; // the correspondent account; for a treasury office the single treasury account
    QString place; // the directory's fourth line
    bool operator==(const Bank &) const = default;
};

// The directory's window: a reference window without record operations or a file of its own.
WindowConfig bankDirectoryWindow();

// The directory table before anything is read: its start widths, no captions, one empty row.
gridtable::GridTable emptyBankDirectory();

// Reads the directory file into table: the captions into row 0, a row a bank. yield runs wherever
// the reader lets pending user-interface events run. Throws platform::RuntimeError when the file
// cannot be read; the table then stays as it was, captions included.
void readBankDirectory(gridtable::GridTable &table, const QString &path, const std::function<void()> &yield);

// A BIK prefixed with zeros to nine characters; a longer one stays as it is.
QString padBik(QStringView bik);

// Creates or replaces the directory file; a failed write leaves the old file whole.
void writeBankDirectory(const QList<Bank> &banks, const QString &path);

// The bank of a table with the directory's columns (the directory or a bank database) by its BIK.
std::optional<Bank> bankByBik(const gridtable::GridTable &table, QStringView bik);

} // namespace refdb
