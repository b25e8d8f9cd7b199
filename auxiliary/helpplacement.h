// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help viewer stands: beside or below the window that opened it, never over it.
#pragma once

#include <QRect>

namespace auxiliary {

// The viewer's frame for a viewer whose frame is now `viewer`, opened from the window whose frame is
// `opener`, on a screen whose free area is `screen`. The viewer stays where it is when it leaves the
// opener free; else it goes below the opener, above it, to its right or to its left, the first
// of these that the screen holds, no wider than the screen and shortened down to minimumHeight
// where that makes it fit. When
// no place leaves the opener free (a window that fills the screen), the viewer stays where it is.
QRect placeHelpViewer(const QRect &viewer, const QRect &opener, const QRect &screen, int minimumHeight);

} // namespace auxiliary
