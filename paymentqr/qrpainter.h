// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a QR symbol with any QPainter: vector squares on a PDF, pixels on an image.
#pragma once

#include "qrsymbol.h"

#include <QPointF>

class QPainter;

namespace paymentqr {

// The light modules of the quiet zone around a symbol, on each side.
inline constexpr int kQuietZoneModules = 4;

// Paints the symbol with its quiet zone from topLeft, each module a square of moduleSize device
// units; a row's neighbouring dark modules are one rectangle. Returns the side drawn.
qreal paintSymbol(QPainter &painter, const QrSymbol &symbol, QPointF topLeft, qreal moduleSize);

} // namespace paymentqr
