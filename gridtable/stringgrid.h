// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid control: a table view that shows a grid table with row 0 as its header row.
#pragma once

#include "gridtable.h"

#include <QTableView>

#include <functional>

#include <utility>

namespace gridtable {

class GridTableModel;

// Holds and shows one grid table. Row 0 is the fixed header row; record rows 1 to R-1 are the
// view's rows. Row heights and column widths come from the table, and the sizes the user drags are
// written back into it. Whole rows are selected; editing in place is off unless switched on.
// The vertical header (where row heights are dragged) is hidden; show it to let the user size
// rows. Grid lines are switched with setShowGrid().
class StringGrid : public QTableView {
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);
    ~StringGrid() override;

    // Changing the table through table() shows nothing until refresh().
    GridTable &table() { return m_table; }
    const GridTable &table() const { return m_table; }
    void setTable(GridTable table);
    // Shows the table anew (counts, sizes, texts), keeping the current row where it still exists.
    void refresh();
    // Shows the texts of one table row anew (1 to R-1; other rows are ignored); counts and sizes stay.
    void refreshRow(int row);

    // The current row as a table row (1 to R-1); 1 while there is none.
    int currentRow() const;
    // Makes row (1 to R-1) current and selected alone, and scrolls to it; other rows are ignored.
    void setCurrentRow(int row);
    // The current column, 0 while there is none.
    int currentColumn() const;
    // The first and last table row of the selected range; the current row without a selection.
    int selectionTop() const;
    int selectionBottom() const;

    // How columns show their texts: through format (the table keeps its own text) and at the
    // right edge of their cells; the other columns show their texts as they are, at the left.
    using CellFormat = std::function<QString(QStringView text)>;
    void setFormattedColumns(const QList<int> &columns, CellFormat format);

    bool isEditable() const;
    void setEditable(bool editable);
    // Lets the user drag rows and columns to other places (the row header is shown for it). A move
    // changes the order in the table itself, sizes included, as the control shows it.
    void setUserMovable(bool movable);

signals:
    // The current row changed, by the user or by setCurrentRow(); refresh() emits nothing.
    void currentRowChanged(int row);
    void cellDoubleClicked(int column, int row);
    // A click landed on the row that was current already (which changes no row).
    void currentRowClicked(int row);
    // The user moved a row or a column of the table from one index to another.
    void rowMoved(int from, int to);
    void columnMoved(int from, int to);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // A cell too small for its text shows the whole text as its tooltip.
    bool viewportEvent(QEvent *event) override;

private:
    void moveByUser(Qt::Orientation orientation, int fromVisual, int toVisual);
    void applySizes();
    std::pair<int, int> selectedRange() const;

    GridTable m_table;
    GridTableModel *m_model;
    bool m_refreshing = false;
};

} // namespace gridtable
