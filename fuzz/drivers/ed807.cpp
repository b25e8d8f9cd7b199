// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the bank directory update from an ED807 file, XML or zip, into the directory file.
#include "fuzz/fuzzdriver.h"

#include "refdb/ed807.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("ed807.xml"), data, size);
    const QString directory = fuzz::scratchFolder().file(QStringLiteral("BANC3.BAS"));
    fuzz::read([&] { refdb::importEd807(path, directory, [](qint64, qint64) { return true; }); });
    return 0;
}
