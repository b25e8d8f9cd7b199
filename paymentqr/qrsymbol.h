// SPDX-License-Identifier: GPL-3.0-or-later
// A QR symbol of some bytes: its modules, dark or light, at error correction level M.
#pragma once

#include <QByteArray>
#include <QList>

namespace paymentqr {

class QrSymbol {
public:
    // The smallest symbol that holds the bytes in 8-bit mode; empty when none can.
    static QrSymbol encode(const QByteArray &bytes);

    bool isEmpty() const { return m_width == 0; }
    // Modules on a side, without the quiet zone.
    int width() const { return m_width; }
    bool isDark(int x, int y) const { return m_dark.at(qsizetype(y) * m_width + x); }

private:
    int m_width = 0;
    QList<bool> m_dark;
};

} // namespace paymentqr
