// SPDX-License-Identifier: GPL-3.0-or-later
// The text box: a text broken at word boundaries inside a rectangle, placed by its alignments and clipped.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace printform::rendering {

// The lines into which text breaks at width device pixels of device in font: at CR LF (and lone CR
// or LF) and at word boundaries; a word wider than the width stays whole. An empty text has no
// line, and a line break at the very end starts none.
QStringList breakLines(const QString &text, int width, const QFont &font, const QPaintDevice *device);

// Draws text in the surface's font and pen colour inside (left, top, width, height). The lines are
// measured on the surface itself; S is their count times the font's height there. The top moves
// down by the returned offset: 1 when S is at least the height, else by v: 0 -> -1,
// 1 -> (height - S) / 2 - 1, 2 -> height - S - 3, other -> 0. h: 0 left, 1 centred, 2 right, any
// other value draws nothing. A text without line breaks in a box less than two lines high is drawn
// at the largest smaller size that fits the width when it is wider. The pen, brush and clip of the
// surface are left as they were.
int DrawTextBox(
    QPainter &surface, const QString &text, int left, int top, int width, int height, int h, int v);

} // namespace printform::rendering
