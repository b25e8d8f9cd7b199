// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the reader of a book record, and the books list that names it.
#include "fuzz/fuzzdriver.h"

#include "app/core/books.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeInput(QStringLiteral("Document\\fuzz.bok"), data, size);
    const app::Books books(fuzz::scratchFolder());
    fuzz::read([&] {
        books.list();
        books.readTemplatePath(QStringLiteral("fuzz"));
    });
    return 0;
}
