// SPDX-License-Identifier: GPL-3.0-or-later
// The register view: the visible grid built from the register through the view field list.
#pragma once

#include "viewfields.h"

#include "gridtable/gridtable.h"

namespace app {

// For each view row, the register row it shows (entry 0 is the header row). Rows taken out of the
// view take their entries with them, so a view row always acts on the document it shows.
using ViewRows = QList<int>;

// Keeps the widths the user dragged (into the fields), then shows one column per shown field
// with the register column of that field's name, one view row per register row; empty rows after
// row 1 are dropped.
void rebuildView(
    gridtable::GridTable &view, ViewRows &rows, ViewFields &fields, const gridtable::GridTable &reg);

// After register row `row` alone changed in a view rebuilt before: shows its new texts in its view
// row and returns true, or returns false when a rebuild would add or drop a row (or the fields no
// longer match the view's columns) and only a rebuild shows the register.
bool updateViewRow(gridtable::GridTable &view, const ViewRows &rows, const ViewFields &fields,
    const gridtable::GridTable &reg, int row);

// Takes view rows bottom..top out of the view (with fewer than three rows, row 1 is emptied
// instead); the register is not touched.
void removeViewRows(gridtable::GridTable &view, ViewRows &rows, int top, int bottom);

// After the tax sort: takes out of the view every row whose document has no tax code.
void hideRowsWithoutTax(gridtable::GridTable &view, ViewRows &rows, const gridtable::GridTable &reg);

// The view columns that show the amount, which the view shows as money, aligned to the right.
QList<int> amountColumns(const gridtable::GridTable &view, const ViewFields &fields);
// An amount as the view shows it: "85 000,00" however it was typed; a text that does not read as it is.
QString amountAsMoney(QStringView figures);

// What the status bar says of the documents of these register rows: "Выделено: 3 документа на
// сумму 250 320,00 ₽", with the count of amounts that do not read; empty without a document.
QString selectionSummary(const gridtable::GridTable &reg, const QList<int> &rows);

// The register row a view row shows; a row the list does not cover stands for the same index.
inline int registerRowOf(const ViewRows &rows, int viewRow)
{
    return viewRow >= 0 && viewRow < rows.size() ? rows.at(viewRow) : viewRow;
}

} // namespace app
