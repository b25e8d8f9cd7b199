// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the RTF reader of the help topics, and the writer on what it read.
#include "fuzz/fuzzdriver.h"

#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::scratchFolder(); // the application the document's fonts need
    QTextDocument document;
    richtext::setRichOrPlainText(QByteArrayView(data, qsizetype(size)), document);
    richtext::toRtf(document);
    return 0;
}
