// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the reader of bank exchange files, then the writer on the payment orders it read.
#include "fuzz/fuzzdriver.h"

#include "bankexchange/exchangereader.h"
#include "bankexchange/exchangewriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::read([&] { bankexchange::writeExchange(bankexchange::readExchange(bytes).documents, {}); });
    return 0;
}
