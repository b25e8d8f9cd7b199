// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the print form reader, and the register columns its blocks give.
#include "fuzz/fuzzdriver.h"

#include "gridtable/gridtable.h"
#include "printform/printform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("fuzz.frd"), data, size);
    printform::PrintForm form;
    fuzz::read([&] {
        form.LoadPrintForm(path);
        gridtable::GridTable reg;
        form.BlocksToRow(reg, 1);
    });
    return 0;
}
