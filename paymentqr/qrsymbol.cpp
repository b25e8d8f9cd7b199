// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding through libqrencode.
#include "qrsymbol.h"

#include <qrencode.h>

#include <memory>

namespace paymentqr {

// Hands the bytes to libqrencode, where version 0 lets the library choose the size, and copies the
// modules into the symbol's own list, since the library's result is freed on return.
QrSymbol QrSymbol::encode(const QByteArray &bytes)
{
    QrSymbol symbol;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), data, 0, QR_ECLEVEL_M), &QRcode_free);
    // A null result leaves the width 0, which isEmpty() reports.
    if (!code)
        return symbol;
    symbol.m_width = code->width;
    symbol.m_dark.resize(qsizetype(code->width) * code->width);
    for (qsizetype i = 0; i < symbol.m_dark.size(); ++i)
        symbol.m_dark[i] = code->data[i] & 1;
    return symbol;
}

} // namespace paymentqr
