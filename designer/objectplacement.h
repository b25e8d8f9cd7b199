// SPDX-License-Identifier: GPL-3.0-or-later
// Where objects lie on the sheet: a free place for a new one, the ones off the page, the snap grid.
#pragma once

#include "designobject.h"

#include <QRect>

namespace designer {

// The A4 sheet in form units (three to a millimetre).
inline constexpr QRect kSheet { 0, 0, 210 * 3, 297 * 3 };

// The top-left corner of the first place of size inside view (form units) and ten millimetres
// inside the sheet's edges that no object covers, searched row by row; the corner of that part of
// view, or of view itself, when there is none.
QPoint freeSpot(const DesignObjects &objects, const QRect &view, QSize size);
// The names of the objects that reach beyond the sheet.
QStringList objectsOffTheSheet(const DesignObjects &objects);
// value on the nearest line of a grid of step form units; value itself for no grid (step 0).
int snapped(int value, int step);

} // namespace designer
