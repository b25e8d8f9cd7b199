// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the promotional texts at their screen places.
#include "promotion.h"

#include <QBitmap>
#include <QPainter>
#include <QTimer>

namespace app {
namespace {
// The texts are laid out in screen pixels, for a window whose top-left corner is kOrigin; their
// top-left corner is kTextsTopLeft.
constexpr QPoint kOrigin(20, 100);
constexpr QPoint kTextsTopLeft(50, 150);
} // namespace

Promotion::Promotion(
    QString slogan, QString webAddress, int milliseconds, QWidget *owner, QPoint textsTopLeft)
    : QWidget(owner,
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
            | Qt::WindowDoesNotAcceptFocus),
      m_slogan(std::move(slogan)), m_webAddress(std::move(webAddress))
{
    setObjectName(QStringLiteral("Promotion"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(QRect(textsTopLeft - (kTextsTopLeft - kOrigin), QSize(760, 480)));
    QTimer::singleShot(milliseconds, this, &QWidget::close);
}

void Promotion::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTexts(painter);
}

void Promotion::showEvent(QShowEvent *event)
{
    // Without a compositor a see-through window is drawn black; the mask keeps only the letters.
    QBitmap shape(size());
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    paintTexts(painter, Qt::color1);
    painter.end();
    setMask(shape);
    QWidget::showEvent(event);
}

void Promotion::paintTexts(QPainter &painter, const QColor &only) const
{
    const auto pen = [&only](const QColor &colour) { return only.isValid() ? only : colour; };
    const auto at = [](int x, int y) { return QPoint(x, y) - kOrigin; };
    QFont slogan = font();
    slogan.setPointSize(15);
    painter.setFont(slogan);
    painter.setPen(pen(Qt::red));
    painter.drawText(QRect(at(kTextsTopLeft.x(), kTextsTopLeft.y()), QSize(700, 40)),
        Qt::AlignLeft | Qt::AlignTop, m_slogan);

    QFont web(QStringLiteral("Arial"));
    web.setPointSize(12);
    painter.setFont(web);
    painter.setPen(pen(Qt::blue));
    painter.drawText(QRect(at(50, 250), QSize(700, 30)), Qt::AlignLeft | Qt::AlignTop, m_webAddress);
    // The second copy runs upwards from its point, turned by 90 degrees.
    painter.translate(at(50, 550));
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, 400, 30), Qt::AlignLeft | Qt::AlignTop, m_webAddress);
}

} // namespace app
