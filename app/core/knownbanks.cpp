// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up BIKs in the bank directory and the bank databases.
#include "knownbanks.h"

#include "refdb/records.h"

namespace app {

// Looks a BIK up in the given tables, in list order, so the first table with a match decides. Two
// functions search afresh on each call, while the third gathers a set once for repeated checks.
bool bikKnown(const BankTables &tables, QStringView bik)
{
    for (const gridtable::GridTable *table : tables) {
        if (refdb::rowWithCell(*table, refdb::kBikColumn, bik) > 0)
            return true;
    }
    return false;
}

std::optional<refdb::Bank> bankOfBik(const BankTables &tables, QStringView bik)
{
    if (bik.isEmpty())
        return std::nullopt;
    for (const gridtable::GridTable *table : tables) {
        if (std::optional<refdb::Bank> bank = refdb::bankByBik(*table, bik))
            return bank;
    }
    return std::nullopt;
}

QSet<QString> knownBiks(const BankTables &tables)
{
    QSet<QString> biks;
    for (const gridtable::GridTable *table : tables) {
        // Starts at 1 to leave out row 0; a BIK held by several tables is kept once.
        for (int row = 1; row < table->rowCount(); ++row)
            biks.insert(table->cell(refdb::kBikColumn, row).toString());
    }
    return biks;
}

} // namespace app
