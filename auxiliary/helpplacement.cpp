// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the help viewer beside the window that opened it.
#include "helpplacement.h"

#include <algorithm>
#include <optional>

namespace auxiliary {
namespace {

// A span of length starting at `at`, moved to lie inside [low, high] as far as it fits.
int keptInside(int at, int length, int low, int high)
{
    return std::max(low, std::min(at, high - length + 1));
}

} // namespace

QRect placeHelpViewer(const QRect &viewer, const QRect &opener, const QRect &screen, int minimumHeight)
{
    if (!viewer.intersects(opener))
        return viewer;
    const int width = std::min(viewer.width(), screen.width());
    const int height = viewer.height();
    const int left = keptInside(viewer.left(), width, screen.left(), screen.right());
    const int top = keptInside(opener.top(), height, screen.top(), screen.bottom());
    // Below and above, the viewer is shortened to the room there.
    const int below = std::min(height, screen.bottom() - opener.bottom());
    const int above = std::min(height, opener.top() - screen.top());
    const std::optional<QRect> candidates[] = {
        below >= minimumHeight ? std::optional(QRect(left, opener.bottom() + 1, width, below)) : std::nullopt,
        above >= minimumHeight ? std::optional(QRect(left, opener.top() - above, width, above))
                               : std::nullopt,
        QRect(opener.right() + 1, top, width, height),
        QRect(opener.left() - width, top, width, height),
    };
    for (const std::optional<QRect> &place : candidates) {
        if (place && screen.contains(*place) && !place->intersects(opener))
            return *place;
    }
    return viewer;
}

} // namespace auxiliary
