// SPDX-License-Identifier: GPL-3.0-or-later
// The converter that brings a book register of the old column layout up to the current one.
#pragma once

#include "gridtable.h"

namespace gridtable {

// Exchanges the record cells of 61 column pairs in a fixed order, then deletes the six columns at
// indexes 35 to 40. Row 0, the heights and the widths stay. A table narrower than the old layout
// (41 columns) is left as it is: the exchanges would move its texts into columns it lacks.
void convertOldLayout(GridTable &table);

} // namespace gridtable
