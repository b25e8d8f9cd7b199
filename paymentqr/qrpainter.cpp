// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the modules of a QR symbol.
#include "qrpainter.h"

#include <QPainter>

namespace paymentqr {

// Paints in two layers: one white square that takes in the quiet zone, then the dark modules over
// it, row by row. The painter's state is saved and restored around this, so the caller's pen
// survives.
qreal paintSymbol(QPainter &painter, const QrSymbol &symbol, QPointF topLeft, qreal moduleSize)
{
    // The quiet zone counts twice: 21 modules of size 2 give (21 + 8) * 2 = 58.
    const qreal side = (symbol.width() + 2 * kQuietZoneModules) * moduleSize;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(topLeft, QSizeF(side, side)), Qt::white);
    const QPointF origin = topLeft + QPointF(kQuietZoneModules * moduleSize, kQuietZoneModules * moduleSize);
    for (int y = 0; y < symbol.width(); ++y) {
        for (int x = 0; x < symbol.width();) {
            if (!symbol.isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < symbol.width() && symbol.isDark(x, y))
                ++x;
            // Here x is one past the run: dark modules 3 to 5 give start 3, x 6 and a width of
            // three modules.
            painter.fillRect(QRectF(origin + QPointF(start * moduleSize, y * moduleSize),
                                 QSizeF((x - start) * moduleSize, moduleSize)),
                Qt::black);
        }
    }
    painter.restore();
    return side;
}

} // namespace paymentqr
