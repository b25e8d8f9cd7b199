// SPDX-License-Identifier: GPL-3.0-or-later
// Number-text conversions of the standard library: general float format, float and integer parsing.
#pragma once

#include <QString>

#include <optional>

namespace pascalscript {

// Up to 15 significant digits; scientific ("1.5E-7", "1E20") below 0.0001 or from 1E15 on.
QString formatFloat(double value, QChar decimalSeparator);
// Blanks around, an optional sign, digits with one separator, an optional exponent.
std::optional<double> parseFloat(QStringView text, QChar decimalSeparator);
// Leading blanks, an optional sign, decimal or "$" hexadecimal digits, nothing after.
std::optional<qint32> parseInt(QStringView text);

} // namespace pascalscript
