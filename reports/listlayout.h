// SPDX-License-Identifier: GPL-3.0-or-later
// The register view laid out as the printed list: column and row starts, rows fitted to their texts and
// reset.
#pragma once

#include "gridtable/gridtable.h"

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QPaintDevice;

namespace reports {

// The number of lines a text breaks into at a width in pixels.
using LineCounter = std::function<int(const QString &text, int width)>;

// S: S[c] is the sum of the widths of the columns before c, for c = 0 … C.
QList<int> columnStarts(const gridtable::GridTable &view);
// T: T[r] is the sum of the heights of the rows before r, for r = 0 … R.
QList<int> rowStarts(const gridtable::GridTable &view);

// The height of the text "A" in font on device (the font's line height): the letter height of the list.
int letterHeight(const QFont &font, const QPaintDevice *device);

// Each row grows, never shrinks, to the number of lines of its tallest cell times letterHeight.
void fitRows(gridtable::GridTable &view, int letterHeight, const LineCounter &countLines);
// Every row gets the height letterHeight + 10.
void resetRows(gridtable::GridTable &view, int letterHeight);

// A cell's text as it is drawn: every CR LF, CR or LF a line break ("\n").
QString cellLines(QStringView cell);

} // namespace reports
