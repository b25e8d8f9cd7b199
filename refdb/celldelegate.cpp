// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a reference cell: its background, the colours of the selected row and the wrapped lines.
#include "celldelegate.h"

#include "celltext.h"

#include <QApplication>
#include <QPainter>

namespace refdb {
namespace {

// Paints a cell in one of two looks, then draws its text over the background line by line as
// cellLines breaks it. When the lines need more height than the row has, paint only reports it
// through rowTooLow; resizing is left to the receiver.
const QColor kSelected(128, 0, 255);

} // namespace

CellDelegate::CellDelegate(Look look, QObject *parent) : QStyledItemDelegate(parent), m_look(look)
{
}

bool CellDelegate::tooLow(int rowHeight, int textHeight)
{
    return textHeight + kCellInset > rowHeight;
}

// Wraps at the same inner width as paint, so both count the same lines. Empty text still yields
// one line.
int CellDelegate::textHeight(const QString &text, const QFontMetrics &metrics, int width)
{
    return int(cellLines(text, metrics, width - 2 * kCellInset).size()) * metrics.height();
}

void CellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    QColor text;
    if (m_look == Look::Framed) {
        const QColor window = option.palette.color(QPalette::Base);
        painter->fillRect(option.rect, selected ? kSelected : window);
        painter->setPen(Qt::black);
        // A one-pixel outline extends a pixel past the rectangle's width and height, so it is
        // shrunk to stay inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        text = selected ? window : QColor(Qt::black);
    } else {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // Without its text the style draws just the background and selection; the wrapped lines
        // follow below.
        background.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    }
    painter->setPen(text);
    painter->setFont(option.font);
    painter->setClipRect(option.rect);
    const QFontMetrics metrics(option.font);
    const QString cell = index.data().toString();
    const QList<CellLine> lines = cellLines(cell, metrics, option.rect.width() - 2 * kCellInset);
    const int lineHeight = metrics.height();
    int top = option.rect.top() + kCellInset;
    for (const CellLine &line : lines) {
        painter->drawText(
            QRect(option.rect.left() + kCellInset, top, option.rect.width() - kCellInset, lineHeight),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell.mid(line.start, line.length));
        top += lineHeight;
    }
    painter->restore();
    const int needed = int(lines.size()) * lineHeight;
    // The reported row is one above the model's. Three lines of 16 pixels in a row of 20 ask for
    // 48 + 5 = 53.
    if (tooLow(option.rect.height(), needed))
        emit rowTooLow(index.row() + 1, needed + kGrowthMargin);
}

} // namespace refdb
