// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the taxes window: drawn by the window, texts wrapped at the column's width.
#pragma once

#include <QStyledItemDelegate>

namespace refdb {

class TaxCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text's lines: at its line breaks first, then at word boundaries within width.
    static QStringList wrappedLines(const QString &text, const QFontMetrics &metrics, int width);

signals:
    // A cell's lines need more than its row's height; the row should grow to height.
    void rowTooLow(int row, int height) const;
};

} // namespace refdb
