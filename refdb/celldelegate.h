// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the reference grids: drawn by the windows, texts wrapped at the column's width.
#pragma once

#include <QStyledItemDelegate>

namespace refdb {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Look {
        Plain, // the grid's own background and selection
        Framed // every cell framed in black, the selected row filled in violet (the taxes window)
    };

    explicit CellDelegate(Look look, QObject *parent = nullptr);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The height of the lines of text in a column of width, in font metrics.
    static int textHeight(const QString &text, const QFontMetrics &metrics, int width);
    // What a row too low for its text grows by beyond the text's height.
    static constexpr int kGrowthMargin = 5;
    // Whether a row of rowHeight cuts lines of textHeight, which start kCellInset below its top.
    static bool tooLow(int rowHeight, int textHeight);

signals:
    // A cell's lines need more than its row's height; the row should grow to height.
    void rowTooLow(int row, int height) const;

private:
    Look m_look;
};

} // namespace refdb
