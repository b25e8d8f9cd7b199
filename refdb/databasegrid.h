// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a reference window: wrapped cells, rows that grow to them, the red mark of a find.
#pragma once

#include "celldelegate.h"

#include "gridtable/stringgrid.h"

#include <optional>

namespace refdb {

class DatabaseGrid : public gridtable::StringGrid {
    Q_OBJECT

public:
    explicit DatabaseGrid(QWidget *parent = nullptr);

    // Draws the cells in look; the plain look is the default.
    void setLook(CellDelegate::Look look);

    // Marks in red where text begins at position of the cell's text. The mark stays while the
    // row stays current, and is drawn where the match is, on whichever line the cell wraps it to.
    void markMatch(int column, int row, qsizetype position, const QString &text);
    // Where the mark is drawn in the viewport; empty without a mark.
    QRect markRect() const;

    // Makes the row as high as the text of its highest cell needs; rows only grow.
    void fitRow(int row);

    // Keeps the column at least as wide as an account's 20 digits in the grid's font.
    void keepAccountsVisible(int column);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Mark {
        int column = 0;
        int row = 0;
        qsizetype position = 0;
        QString text;
    };
    void growRow(int row, int height);

    std::optional<Mark> m_mark;
};

} // namespace refdb
