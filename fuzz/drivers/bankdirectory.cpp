// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the bank directory file BANC3.BAS, and the finds by BIK over what it held.
#include "fuzz/fuzzdriver.h"

#include "refdb/bankdirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("BANC3.BAS"), data, size);
    gridtable::GridTable table = refdb::emptyBankDirectory();
    fuzz::read([&] {
        refdb::readBankDirectory(table, path, [] {});
        refdb::bankByBik(table, table.cell(refdb::kBikColumn, table.rowCount() - 1));
    });
    return 0;
}
