// SPDX-License-Identifier: GPL-3.0-or-later
// The cell delegate that keeps the pictures of texts of several lines.
#include "celltextcache.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

namespace gridtable {

void CellTextCache::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty() || cell.rect.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const qreal ratio = painter->device()->devicePixelRatioF();

    // The text alone, in the colour the cell's state gives it, on a clear ground.
    QStyleOptionViewItem text = cell;
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (cell.state & QStyle::State_Active)                                ? QPalette::Active
                                                                             : QPalette::Inactive;
    const QColor colour = cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    text.palette.setColor(QPalette::Text, colour);
    text.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    text.state |= QStyle::State_Enabled | QStyle::State_Active;
    text.features &= ~QStyleOptionViewItem::Alternate;
    text.backgroundBrush = Qt::NoBrush;
    text.rect = QRect(QPoint(0, 0), cell.rect.size());

    const QString key = QStringLiteral("gridcell:%1x%2@%3:%4:%5:%6")
                            .arg(text.rect.width())
                            .arg(text.rect.height())
                            .arg(ratio)
                            .arg(colour.rgba())
                            .arg(text.font.key(), text.text);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(text.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        style->drawControl(QStyle::CE_ItemViewItem, &text, &onPicture, widget);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }

    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    painter->drawPixmap(cell.rect.topLeft(), picture);
}

} // namespace gridtable
