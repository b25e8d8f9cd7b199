// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the designer's print form file, read, written and read again: the same form.
#include "fuzz/fuzzdriver.h"

#include "designer/formfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("fuzz.frd"), data, size);
    const QString copy = fuzz::scratchFolder().file(QStringLiteral("written.frd"));
    fuzz::read([&] {
        const designer::FormFile form = designer::readFormFile(path);
        designer::writeFormFile(copy, designer::formFileLines(form.frame, form.objects));
        const designer::FormFile again = designer::readFormFile(copy);
        if (!(again.objects == form.objects) || !(again.frame == form.frame))
            std::abort(); // the round trip changed the form
    });
    return 0;
}
