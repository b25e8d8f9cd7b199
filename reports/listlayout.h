// SPDX-License-Identifier: GPL-3.0-or-later
// The register view laid out as the printed list: column and row starts, rows fitted to their texts and
// reset.
#pragma once

#include "gridtable/gridtable.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPaintDevice;

namespace reports {

// How the list's texts are measured and drawn, on the preview picture and in view pixels: the font,
// the height of one line, and the breaking of a text into the lines drawn at a width.
struct ListText {
    QFont font;
    int lineHeight = 0;
    std::function<QStringList(const QString &text, int width)> breakLines;
};

// A cell's text lies this far inside the cell's lines: 1 pixel below the top and right of the left
// line, 2 pixels above the bottom and left of the right line.
constexpr int kTextInsetStart = 1;
constexpr int kTextInsetEnd = 2;

// S: S[c] is the sum of the widths of the columns before c, for c = 0 … C.
QList<int> columnStarts(const gridtable::GridTable &view);
// T: T[r] is the sum of the heights of the rows before r, for r = 0 … R.
QList<int> rowStarts(const gridtable::GridTable &view);

// The height of the text "A" in font on device (the font's line height): the letter height of the list.
int letterHeight(const QFont &font, const QPaintDevice *device);

// The lines a cell's text is drawn in: broken at the width inside the cell's lines.
QStringList cellTextLines(const ListText &text, QStringView cell, int columnWidth);
// Each row grows, never shrinks, until the lines of its tallest cell fit inside the cell's lines.
void fitRows(gridtable::GridTable &view, const ListText &text);
// Every row gets the height letterHeight + 10.
void resetRows(gridtable::GridTable &view, int letterHeight);

// A cell's text as it is drawn: every CR LF, CR or LF a line break ("\n").
QString cellLines(QStringView cell);

} // namespace reports
