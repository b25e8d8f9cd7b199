// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of bringing form units to a device.
#include "geometryscale.h"

#include "platform/runtimeerror.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace printform {
namespace {

constexpr qint64 kUnitsPerMm = 3;

// A coordinate beyond what a device can address is drawn at the device's edge of the range, never
// wrapped round to the other side.
qint32 saturated(double value)
{
    if (!(value > std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(value);
}

} // namespace

GeometryScale GeometryScale::toPage(QSize pageMm, QSize pagePixels)
{
    if (pageMm.width() == 0 || pageMm.height() == 0)
        throw platform::RuntimeError(QStringLiteral("Division by zero"));
    GeometryScale scale;
    scale.m_kind = Kind::Page;
    scale.m_x = { pagePixels.width(), pageMm.width(), 1 };
    scale.m_y = { pagePixels.height(), pageMm.height(), 1 };
    return scale;
}

GeometryScale GeometryScale::byFactors(double kx, double ky)
{
    GeometryScale scale;
    scale.m_kind = Kind::Factor;
    scale.m_x.factor = kx;
    scale.m_y.factor = ky;
    return scale;
}

qint32 GeometryScale::scale(qint32 value, const Axis &axis) const
{
    switch (m_kind) {
    case Kind::None:
        return value;
    case Kind::Page:
        return saturated(double(value / kUnitsPerMm * axis.pixels / axis.mm));
    // nearbyint rounds in the default mode, to nearest with halves to even.
    case Kind::Factor:
        return saturated(std::nearbyint(value * axis.factor));
    }
    return value;
}

qint32 GeometryScale::lineWidth(qint32 width, const Axis &axis) const
{
    if (width <= 0)
        return width;
    double exact = width;
    switch (m_kind) {
    case Kind::None:
        return width;
    case Kind::Page:
        exact = double(width) * double(axis.pixels) / double(axis.mm * kUnitsPerMm);
        break;
    case Kind::Factor:
        exact = width * axis.factor;
        break;
    }
    return std::max(1, saturated(std::nearbyint(exact)));
}

} // namespace printform
