// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: a reference database file as its window loads it, then saved as its window saves it.
#include "fuzz/fuzzdriver.h"

#include "refdb/records.h"

#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each database keeps its own column count and captions; the input's size picks one.
    constexpr refdb::Database kDatabases[]
        = { refdb::Database::Payers, refdb::Database::Recipients, refdb::Database::PayerBanks,
              refdb::Database::RecipientBanks, refdb::Database::Purposes, refdb::Database::Taxes };
    const refdb::DatabaseConfig &config = refdb::databaseConfig(kDatabases[size % std::size(kDatabases)]);
    fuzz::writeInput(config.fileName, data, size);
    gridtable::GridTable table;
    fuzz::read([&] { refdb::loadDatabase(table, config, fuzz::scratchFolder()); });
    fuzz::read(
        [&] { refdb::saveDatabase(table, config, fuzz::scratchFolder().file(QStringLiteral("saved.bds"))); });
    return 0;
}
