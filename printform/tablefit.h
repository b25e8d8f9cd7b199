// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a table to its cells: columns as wide as their widest cell, rows as tall as their tallest.
#pragma once

#include "geometryscale.h"

#include <QMap>
#include <QString>

namespace printform {

class PrintForm;

namespace rendering {

// The values of the object's properties prefix + n + "]" (as "ColWidth[3]"), by n, each the last
// property of its name; conversion errors as in GetProp's callers.
QMap<int, int> indexedValues(const PrintForm &form, int object, const QString &prefix);

// The cells of a table are the text objects whose "Parent" is the table; a cell is in the column
// whose span (from the sum of "ColWidth[" k "]" before it) holds its "ParentX", and likewise in a
// row by "RowHeight[" and "ParentY". Each column c from 1 to ColCount and each row r from 0 to
// RowCount - 1 that is narrower than its widest cell (lower than its tallest) grows to it: the new
// size goes into "ColWidth[" c "]" ("RowHeight[" r "]", form units), every cell of it takes the
// size, and the cells of later columns move right (rows: down) by the growth in their "ParentX"
// ("ParentY"). Cell sizes are device units; scale converts between the two.
void fitTable(PrintForm &form, int table, const GeometryScale &scale);

} // namespace rendering
} // namespace printform
