// Fuzz driver: the grid table reader, on a book register so that the old-layout converter runs too.
#include "fuzz/fuzzdriver.h"

#include "gridtable/gridtablefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("Document\\fuzz.ptd"), data, size);
    gridtable::GridTable table;
    fuzz::read([&] { gridtable::readGridTable(table, path, fuzz::scratchFolder()); });
    return 0;
}
