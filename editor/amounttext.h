// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field's texts: cutting, the number it reads as, its final form, and the words for a value.
#pragma once

#include <QChar>
#include <QString>

namespace workspace {
struct AmountFormats;
}

namespace editor {

// The text up to the first "=".
QString cutAtEquals(const QString &text);
// The kopecks of a cut field text, read as requisites::amountInKopecks reads it; throws the run
// time's conversion error when it does not read.
qint64 amountOfField(const QString &cutText);
// The cut field text as a number text with the decimal separator: the first dash, point or comma
// becomes decimalSeparator (a point or comma wins over a dash).
QString amountNumberText(const QString &cutText, QChar decimalSeparator);
// A cut field text with more than two kopeck digits, rounded to whole kopecks with the separator
// it was typed with ("123,456" gives "123,46", "123-456" gives "123-46"), so that the figures and
// the words name the same amount; any other text as it is.
QString roundedToKopecks(const QString &cutText, QChar decimalSeparator);
// The final form of a cut field text: "R-KK" or "R=".
QString normalisedAmount(const QString &cutText);
// The amount in words as the editor writes it: "Ноль рублей 00 копеек" for 0, "Ноль " before the
// library's text below one rouble, otherwise its text with a capital first letter.
QString amountInWords(double value, const workspace::AmountFormats &formats);
// The library's own text for value, decoded from Windows-1251.
QString kolvarinText(double value, int kopeckFormat, int roubleFormat, int powerFormat);

} // namespace editor
