// SPDX-License-Identifier: GPL-3.0-or-later
// Windows colour numbers (0x00BBGGRR; negative: a system colour by the index in the low byte) and pen styles.
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace platform {

// System colours by their Windows names, as stored in files (clWindow = -2147483643).
enum SystemColor : qint32 {
    clScrollBar = qint32(0x80000000),
    clBackground,
    clActiveCaption,
    clInactiveCaption,
    clMenu,
    clWindow,
    clWindowFrame,
    clMenuText,
    clWindowText,
    clCaptionText,
    clActiveBorder,
    clInactiveBorder,
    clAppWorkSpace,
    clHighlight,
    clHighlightText,
    clBtnFace,
    clBtnShadow,
    clGrayText,
    clBtnText,
    clInactiveCaptionText,
    clBtnHighlight,
    cl3DDkShadow,
    cl3DLight,
    clInfoText,
    clInfoBk,
    clHotLight = qint32(0x8000001A),
    clGradientActiveCaption,
    clGradientInactiveCaption,
    clMenuHighlight,
    clMenuBar,
};
// "No colour": a transparent colour here.
constexpr qint32 clNone = 0x1FFFFFFF;

// RGB from the low three bytes; system colours from palette (the application's by default).
QColor colorFromWindows(qint32 value, const QPalette &palette);
QColor colorFromWindows(qint32 value);
// The RGB number of an RGB colour.
qint32 colorToWindows(const QColor &color);

// Pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear; others are solid.
Qt::PenStyle penStyleFromWindows(int style);

} // namespace platform
