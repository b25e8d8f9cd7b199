// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the reader of setyp.ini, the current book and the settings.
#include "fuzz/fuzzdriver.h"

#include "app/core/setypfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("setyp.ini"), data, size);
    fuzz::read([&] { app::readSetyp(path); });
    return 0;
}
