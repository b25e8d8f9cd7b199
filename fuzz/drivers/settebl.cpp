// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the reader of settebl.ini, the view field list.
#include "fuzz/fuzzdriver.h"

#include "app/core/viewfields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("settebl.ini"), data, size);
    fuzz::read([&] { app::readViewFields(path); });
    return 0;
}
