// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the register view as a table of cells: the list preview's picture and the printed list's pages.
#pragma once

#include "listlayout.h"

#include "gridtable/gridtable.h"

#include <QImage>

namespace platform {
class Printer;
}

namespace reports {

// The preview picture: width pixels wide and as high as all rows + 50, white with a black border,
// each cell's rectangle and its text lines at a margin of 25 pixels.
QImage drawListPicture(const gridtable::GridTable &view, int width, const ListText &text);

// The rows that open the pages of the printed list, row 0 first: a row whose bottom, scale device
// units to a view pixel below the top margin, would reach the last 20 units of a page of
// pageHeight opens the next page.
QList<int> pageStarts(const QList<int> &rowStarts, double scale, double top, int pageHeight);

// Prints the view as one job titled title, with 25 mm at the left and the top of every page and 10 mm
// at the right. The whole width of the view fits between them, its proportions and the lines of its
// texts kept: the view is scaled down to the page, and never drawn larger than on the screen. A
// row that would pass the bottom of a page starts the next one, and only the first page carries the
// caption row. The printer's orientation is used as it is set.
void printList(
    platform::Printer &printer, const gridtable::GridTable &view, const ListText &text, const QString &title);

} // namespace reports
