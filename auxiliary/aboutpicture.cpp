// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the about box's picture: a gradient ground, a sheet of a payment order and the program's name.
#include "aboutpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace auxiliary {
namespace {

// A small sheet with the form's lines, turned a little, as if laid on the desk.
void drawSheet(QPainter &painter)
{
    // Saves the painter's state so that the shift and turn below do not carry over to the title
    // drawn afterwards.
    painter.save();
    painter.translate(95, 120);
    painter.rotate(-8);
    // The sheet is centred on the shifted origin, x from -70 to 70 and y from -95 to 95, so it
    // turns about its middle.
    const QRectF sheet(-70, -95, 140, 190);
    painter.setPen(Qt::NoPen);
    // The shadow goes first, offset by 5 and 6, so the white sheet covers all but its edge.
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(sheet.translated(5, 6), 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(sheet, 3, 3);
    painter.setPen(QPen(QColor(30, 60, 120), 1.2));
    QFont caption(QStringLiteral("Arial"));
    caption.setPixelSize(8);
    caption.setBold(true);
    painter.setFont(caption);
    painter.drawText(QRectF(-62, -88, 124, 12), Qt::AlignHCenter, QStringLiteral("ПЛАТЕЖНОЕ ПОРУЧЕНИЕ"));
    painter.setPen(QPen(QColor(120, 140, 170), 0.8));
    for (int i = 0; i < 11; ++i) {
        const qreal y = -66 + i * 14;
        // Rows with i of 2, 5 and 8 (y of -38, 4 and 46) stop at x = 10, where the upright line
        // drawn next starts at the first of them.
        painter.drawLine(QPointF(-62, y), QPointF(i % 3 == 2 ? 10 : 62, y));
    }
    painter.drawLine(QPointF(10, -38), QPointF(10, 88));
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(38, 70), 17, 17);
    painter.restore();
}

} // namespace

QImage drawAboutPicture()
{
    // A new image has undefined pixels; the gradient fill covers the whole area, so it has to come
    // before the other drawing.
    QImage image(800, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 800, 240);
    ground.setColorAt(0, QColor(18, 52, 112));
    ground.setColorAt(1, QColor(46, 128, 178));
    painter.fillRect(image.rect(), ground);
    // A few pale bands, like the guilloche of a bank form.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1.5));
    for (int i = 0; i < 14; ++i) {
        QPainterPath wave;
        wave.moveTo(180, 40 + i * 12);
        // Each step adds a 40-pixel arc with its control point 14 above or below the row by turns:
        // x = 180 gives 180 / 40 = 4, even, so above; x = 220 gives 5, so below. The last arc runs
        // from 780 to 820, past the right edge.
        for (int x = 180; x <= 800; x += 40)
            wave.quadTo(x + 20, 40 + i * 12 + ((x / 40) % 2 ? 14 : -14), x + 40, 40 + i * 12);
        painter.drawPath(wave);
    }
    drawSheet(painter);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(
        QRect(210, 40, 570, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Платежное поручение"));
    QFont subtitle(QStringLiteral("Arial"));
    subtitle.setPixelSize(18);
    painter.setFont(subtitle);
    painter.setPen(QColor(220, 235, 255));
    painter.drawText(QRect(212, 95, 570, 26), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("форма 0401060 · налоговые поля 101, 104–110 · сумма прописью"));
    painter.drawText(QRect(212, 122, 570, 26), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Korvantis — программы для малого бизнеса"));
    return image;
}

} // namespace auxiliary
