// SPDX-License-Identifier: GPL-3.0-or-later
// Placing and drawing the payment QR code with its caption.
#include "paymentqrblock.h"

#include "printform.h"

#include "paymentqr/payload.h"
#include "paymentqr/qrpainter.h"
#include "requisites/amount.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace printform::rendering {
namespace {

// Must agree with the constant of the same name in geometryscale.cpp, by which toPage converts
// form units.
constexpr int kUnitsPerMm = 3;
// A module of at least half a millimetre reads from paper with a phone's camera.
constexpr double kModuleMm = 0.6;
constexpr double kGapMm = 8;
constexpr double kCaptionGapMm = 5;

// "1234567-89" → "Сумма: 1 234 567,89 руб."; the code is drawn only for an amount that reads.
QString amountCaption(const QString &figures)
{
    return QStringLiteral("Сумма: ") + requisites::moneyText(requisites::amountInKopecks(figures).value_or(0))
        + QStringLiteral(" руб.");
}

} // namespace

QString drawPaymentQr(QPainter &surface, const PrintForm &form, const GeometryScale &scale)
{
    // The payload is built from the form's own blocks; a block GetBlockText leaves unset reads as
    // empty text.
    const auto blockText = [&form](const QString &alias) {
        QString text;
        form.GetBlockText(alias, text);
        return text;
    };
    const paymentqr::PaymentFields fields = paymentqr::fieldsFromBlocks(blockText);
    const paymentqr::Payload payload = paymentqr::buildPayload(fields);
    if (payload.bytes.isEmpty())
        return payload.reason;
    const paymentqr::QrSymbol symbol = paymentqr::QrSymbol::encode(payload.bytes);
    if (symbol.isEmpty())
        return QStringLiteral("QR-код для оплаты не напечатан: реквизиты не помещаются в код");

    // Starts at the maximum so that the first object sets it; a form without objects falls back to
    // 0 below. Hidden objects count too, since visibility is not looked at.
    int left = std::numeric_limits<int>::max();
    int bottom = 0;
    for (const Tobects &o : form.objects()) {
        left = std::min(left, int(o.X));
        bottom = std::max(bottom, int(o.Y + o.Height));
    }
    if (form.objects().isEmpty())
        left = 0;
    // The scale offers no pixels per millimetre, so they are measured over 3000 units, or 1000 mm,
    // where rounding hardly matters: 210 mm on 4960 pixels gives 23619 pixels, or 23.619 per mm.
    constexpr int kReach = 3000;
    const double perMmX = (scale.x(kReach) - scale.x(0)) * double(kUnitsPerMm) / kReach;
    const double perMmY = (scale.y(kReach) - scale.y(0)) * double(kUnitsPerMm) / kReach;
    // One size for both axes keeps the modules square; the smaller scale is taken, here 0.6 ×
    // 23.619, about 14.2 pixels.
    const double module = kModuleMm * std::min(perMmX, perMmY);
    const QPointF topLeft(left, bottom + kGapMm * perMmY);
    // The returned side is needed to put the caption to the right of the code.
    const qreal side = paymentqr::paintSymbol(surface, symbol, topLeft, module);

    // Keeps the caption's font and pen from reaching whatever the caller draws next.
    surface.save();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    surface.setFont(font);
    surface.setPen(Qt::black);
    const QRectF caption(
        topLeft.x() + side + kCaptionGapMm * perMmX, topLeft.y() + 4 * module, 90 * perMmX, side);
    surface.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Оплата по QR-коду в мобильном приложении банка\n") + amountCaption(fields.amount));
    surface.restore();
    return {};
}

} // namespace printform::rendering
