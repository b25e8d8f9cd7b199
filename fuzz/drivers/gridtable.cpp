// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the grid table reader on a book register (so the old-layout converter runs too), then
// the writer on whatever it read, as the program writes a register at exit even when its read failed.
#include "fuzz/fuzzdriver.h"

#include "gridtable/gridtablefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("Document\\fuzz.ptd"), data, size);
    gridtable::GridTable table;
    fuzz::read([&] { gridtable::readGridTable(table, path, fuzz::scratchFolder()); });
    fuzz::read([&] {
        gridtable::writeGridTable(table, fuzz::scratchFolder().file(QStringLiteral("Document\\fuzz.iptd")));
    });
    return 0;
}
