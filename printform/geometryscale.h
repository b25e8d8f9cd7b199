// SPDX-License-Identifier: GPL-3.0-or-later
// How form units become device units when a form is drawn: unchanged, onto a page in millimetres, or by
// factors.
#pragma once

#include <QSize>
#include <QtGlobal>

namespace printform {

class GeometryScale {
public:
    // Form units are device units.
    GeometryScale() = default;
    // Three form units to a millimetre of a printable area of pageMm whole millimetres and pagePixels
    // pixels: ((v div 3) × pixels) div millimetres, every division truncating toward zero. Throws
    // RuntimeError("Division by zero") for an area of 0 mm.
    static GeometryScale toPage(QSize pageMm, QSize pagePixels);
    // v × factor, rounded to the nearest integer with halves to the even neighbour. Either way a result
    // beyond the 32-bit range is held at its bound (a NaN factor gives the lower bound).
    static GeometryScale byFactors(double kx, double ky);

    qint32 x(qint32 value) const { return scale(value, m_x); }
    qint32 y(qint32 value) const { return scale(value, m_y); }
    // The device width of a border line of width form pixels drawn across the axis, scaled like a
    // length and rounded, never thinner than one device pixel; a width of 0 or less stays as it is.
    qint32 lineAcrossX(qint32 width) const { return lineWidth(width, m_x); }
    qint32 lineAcrossY(qint32 width) const { return lineWidth(width, m_y); }

private:
    enum class Kind { None, Page, Factor };
    struct Axis {
        qint64 pixels = 1;
        qint64 mm = 1;
        double factor = 1;
    };

    qint32 scale(qint32 value, const Axis &axis) const;
    qint32 lineWidth(qint32 width, const Axis &axis) const;

    Kind m_kind = Kind::None;
    Axis m_x;
    Axis m_y;
};

} // namespace printform
