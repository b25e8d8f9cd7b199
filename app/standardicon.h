// SPDX-License-Identifier: GPL-3.0-or-later
// A standard icon of the style that keeps only the pictures it is drawn at.
#pragma once

#include <QIcon>
#include <QStyle>

namespace app {

// The style's standard icon, asked of the style only when the icon is first drawn at a size and
// mode; only the pictures drawn are kept, not every size the style holds (up to 128 pixels).
QIcon shownStandardIcon(const QStyle &style, QStyle::StandardPixmap which);

} // namespace app
