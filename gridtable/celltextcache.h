// SPDX-License-Identifier: GPL-3.0-or-later
// An item delegate that lays out a cell's text of several lines once and draws the picture kept.
#pragma once

#include <QStyledItemDelegate>

namespace gridtable {

// Draws a cell as the style does; the text of a cell with line breaks is drawn once into a picture
// kept by text, size, font and colour, as laying out wrapped lines at every paint is slow.
class CellTextCache : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace gridtable
