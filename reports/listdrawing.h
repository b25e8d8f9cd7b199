// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the register view as a table of cells: the list preview's picture and the printed list's pages.
#pragma once

#include "gridtable/gridtable.h"

#include <QImage>

class QPainter;

namespace platform {
class Printer;
}

namespace reports {

// The preview picture: width pixels wide and as high as all rows + 50, white with a black border,
// each cell's rectangle and its text at a margin of 25 pixels. Drawn in font.
QImage drawListPicture(const gridtable::GridTable &view, int width, const QFont &font);

// The rows that open the pages of the printed list, row 0 first: a row whose bottom, my device
// units to a pixel below a 25 mm margin, would reach the last 20 units of a page of pageHeight
// opens the next page.
QList<int> pageStarts(const QList<int> &rowStarts, int my, int pageHeight);

// Prints the view as one job titled title: one screen pixel becomes one millimetre, with 25 mm at
// the left and the top of every page; a row that would pass the bottom of a page starts the next
// one, and only the first page carries the caption row. A view wider than the paper is cut at the
// right. The printer's orientation is used as it is set.
void printList(platform::Printer &printer, const gridtable::GridTable &view, const QString &title);

} // namespace reports
