// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's conversions between texts and floating-point numbers, with its error message.
#pragma once

#include <QChar>
#include <QString>

namespace platform {

// Blanks, an optional sign, digits with at most one decimalSeparator, an optional exponent
// ("E", "e", with a sign), blanks. Throws RuntimeError("'%s' is not a valid floating point value").
double strToFloat(const QString &text, QChar decimalSeparator);

// The general format: at most 15 significant digits, no trailing zeros, the separator only when
// there is a fraction; the exponent form ("1E20", "1,5E-7") for values of 1E15 and above or
// below 0.0001. Infinities and NaN give "INF", "-INF" and "NAN".
QString floatToStr(double value, QChar decimalSeparator);

// Exactly decimals digits after the separator, rounded half away from zero (a pattern like "0.00").
QString formatFixed(double value, int decimals, QChar decimalSeparator);

} // namespace platform
