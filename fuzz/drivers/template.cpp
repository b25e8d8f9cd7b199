// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the fill template reader, into the shipped print form.
#include "fuzz/fuzzdriver.h"

#include "printform/printform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const printform::PrintForm shipped = [] {
        printform::PrintForm form;
        form.LoadPrintForm(QStringLiteral(FUZZ_DATA_DIR "/Платежка.frd"));
        return form;
    }();
    const QString path = fuzz::writeInput(QStringLiteral("fuzz.dec"), data, size);
    printform::PrintForm form = shipped;
    fuzz::read([&] { form.ReadTemplate(path); });
    return 0;
}
