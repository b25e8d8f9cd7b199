// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date typed in the system's short date format, with the run time's error message.
#pragma once

#include "locale.h"

#include <QDate>
#include <QString>

namespace platform {

// Two or three numbers separated by the locale's date separator, in the order of day, month and
// year that the short date format gives; blanks around the numbers are allowed, and one more
// separator after the year. A missing year is the current year; a year of one or two digits falls
// in the hundred years that end 49 years after today. Throws RuntimeError("'%s' is not a valid date").
QDate strToDate(const QString &text, const Locale &locale, QDate today = QDate::currentDate());

} // namespace platform
