// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling the quick view picture to the panel.
#include "quickviewpanel.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace app {

// Keeps the last picture and its chosen part, and scales the label's pixmap from that original on
// each show() and viewport resize, so that repeated resizing does not blur an already scaled copy.
QuickViewPanel::QuickViewPanel(QScrollArea &panel, QLabel &image)
    : QObject(&panel), m_panel(panel), m_image(image)
{
    m_panel.viewport()->installEventFilter(this);
}

void QuickViewPanel::show(const QImage &picture, const QRect &area)
{
    m_picture = picture;
    // Clipped because QImage::copy() would pad with pixels from outside the picture. An area
    // wholly outside becomes empty, and fit() then leaves the label unchanged.
    m_area = area.intersected(picture.rect());
    fit();
}

bool QuickViewPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && !m_picture.isNull())
        fit();
    return QObject::eventFilter(watched, event);
}

void QuickViewPanel::fit()
{
    const QSize room = m_panel.viewport()->size();
    if (m_area.isEmpty() || room.isEmpty())
        return;
    const QImage shown = m_picture.copy(m_area).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_image.setPixmap(QPixmap::fromImage(shown));
    m_image.resize(shown.size());
}

} // namespace app
