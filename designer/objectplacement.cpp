// SPDX-License-Identifier: GPL-3.0-or-later
// The free place for a new object, the objects beyond the sheet and the grid.
#include "objectplacement.h"

#include "objectedits.h"

#include <algorithm>
#include <cmath>

namespace designer {
namespace {

constexpr int kSearchStep = 6; // two millimetres
constexpr int kPrintableMargin = 30; // ten millimetres: printers leave the sheet's edge blank

} // namespace

QPoint freeSpot(const DesignObjects &objects, const QRect &view, QSize size)
{
    const QRect area
        = view & kSheet.adjusted(kPrintableMargin, kPrintableMargin, -kPrintableMargin, -kPrintableMargin);
    QList<QRect> taken;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (const QRect r = formRect(objects, i); r.intersects(area))
            taken.append(r);
    }
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; y += kSearchStep) {
        for (int x = area.left(); x + size.width() <= area.right() + 1; x += kSearchStep) {
            const QRect candidate(QPoint(x, y), size);
            const auto covered = std::find_if(
                taken.cbegin(), taken.cend(), [&](const QRect &r) { return r.intersects(candidate); });
            if (covered == taken.cend())
                return candidate.topLeft();
            x = std::max(x, covered->right() + 1 - kSearchStep); // past the object in the way
        }
    }
    return area.isEmpty() ? view.topLeft() : area.topLeft();
}

QStringList objectsOffTheSheet(const DesignObjects &objects)
{
    QStringList names;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Compared by edges: an object without width or height counts as well.
        const QRect r = formRect(objects, i);
        if (r.x() < kSheet.x() || r.y() < kSheet.y() || r.x() + r.width() > kSheet.width()
            || r.y() + r.height() > kSheet.height())
            names.append(objects.at(i).object.Name);
    }
    return names;
}

int snapped(int value, int step)
{
    return step > 0 ? int(std::lround(double(value) / step)) * step : value;
}

} // namespace designer
