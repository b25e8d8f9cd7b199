// SPDX-License-Identifier: GPL-3.0-or-later
// A cell's text as the reference grids draw it: broken at its line breaks, then wrapped at words.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QFontMetrics;

namespace refdb {

// The gap between a cell's edges and its text, on the left and at the top.
inline constexpr int kCellInset = 3;

struct CellLine {
    qsizetype start = 0; // where the line begins in the cell's text
    qsizetype length = 0;
};

// The lines of text: at its line breaks first, then at blanks so that each line fits width where
// its words allow; a word wider than width stands on a line of its own.
QList<CellLine> cellLines(const QString &text, const QFontMetrics &metrics, int width);

// Where the character at position of text is drawn, relative to the text's first line: the line's
// left edge plus the width of the line before it, and the line's top.
QPoint positionInCell(const QString &text, qsizetype position, const QFontMetrics &metrics, int width);

} // namespace refdb
