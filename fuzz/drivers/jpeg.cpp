// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the JPEG decoder of picture objects.
#include "fuzz/fuzzdriver.h"

#include "printform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::scratchFolder();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::read([&] { printform::decodeJpeg(bytes); });
    return 0;
}
