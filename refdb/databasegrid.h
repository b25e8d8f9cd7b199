// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a reference window: a string grid that marks in red where a find matched.
#pragma once

#include "gridtable/stringgrid.h"

namespace refdb {

class DatabaseGrid : public gridtable::StringGrid {
    Q_OBJECT

public:
    explicit DatabaseGrid(QWidget *parent = nullptr);

    // Draws text in red over the cell, where it begins after `before`, at the next painting only:
    // the painting after that draws the row as it is.
    void markMatch(int column, int row, const QString &before, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Mark {
        int column = 0;
        int row = 0;
        QString before;
        QString text;
    };
    QRect markRect(const Mark &mark) const;

    std::optional<Mark> m_mark;
};

} // namespace refdb
