// SPDX-License-Identifier: GPL-3.0-or-later
// The banks the program knows, by BIK: the bank directory and the two bank databases.
#pragma once

#include "gridtable/gridtable.h"
#include "refdb/bankdirectory.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace app {

// Tables with the directory's columns (name, BIK, account).
using BankTables = QList<const gridtable::GridTable *>;

// Whether any table holds the BIK; one pass over the tables, for the checks of one document.
bool bikKnown(const BankTables &tables, QStringView bik);

// The bank of the first table that holds the BIK, for filling a document's bank by its BIK.
std::optional<refdb::Bank> bankOfBik(const BankTables &tables, QStringView bik);

// Every BIK of the tables, for checking many documents at once.
QSet<QString> knownBiks(const BankTables &tables);

} // namespace app
