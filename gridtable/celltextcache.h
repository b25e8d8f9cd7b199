// SPDX-License-Identifier: GPL-3.0-or-later
// An item delegate that lays out a cell's text once and draws the laid-out glyphs kept.
#pragma once

#include "textrecorder.h"

#include <QCache>
#include <QStyledItemDelegate>

namespace gridtable {

// Draws a cell as the style does; the lines of a cell's text, as the style breaks and elides them,
// are laid out once and kept by text, size, font and alignment, as laying out wrapped lines at every
// paint is slow. What is kept is bounded to some screens of cells.
class CellTextCache : public QStyledItemDelegate {
public:
    explicit CellTextCache(QObject *parent = nullptr);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Key {
        QString text;
        QSize size;
        QFont font;
        Qt::Alignment alignment;
        QStyleOptionViewItem::ViewItemFeatures features;
        Qt::TextElideMode elision;
        Qt::LayoutDirection direction;
        const QStyle *style;

        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.font,
                key.alignment.toInt(), key.features.toInt(), key.elision, key.direction, key.style);
        }
    };

    mutable QCache<Key, QList<TextRun>> m_lines;
};

} // namespace gridtable
