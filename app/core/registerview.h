// The register view: the visible grid built from the register through the view field list.
#pragma once

#include "viewfields.h"

#include "app/gridtable/gridtable.h"

namespace app {

// Keeps the widths the user dragged (into the fields), then shows one column per shown field
// with the register column of that field's name. Record row r of the view shows register row r;
// empty rows after row 1 are dropped.
void rebuildView(gridtable::GridTable &view, ViewFields &fields, const gridtable::GridTable &reg);

// Takes view rows bottom..top out of the view (with fewer than three rows, row 1 is emptied
// instead); the register is not touched.
void removeViewRows(gridtable::GridTable &view, int top, int bottom);

// After the tax sort: takes out of the view every row whose register row has no tax code.
void hideRowsWithoutTax(gridtable::GridTable &view, const gridtable::GridTable &reg);

} // namespace app
