// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time patterns written the run time's way ("dd.mm.yyyy", "d mmmm yyyy", "YYYY", "hh:nn").
#pragma once

#include "locale.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform {

// Letters in either case: d dd (day), ddd dddd (day names), ddddd dddddd (the locale's short and
// long date formats); m mm (month, or minutes right after an hour), mmm mmmm (month names);
// yy (two digits; also y), yyyy (four; also yyy); h hh, n nn, s ss, z zzz; am/pm, a/p, ampm
// (12-hour clock for h); '/' and ':' give the locale's separators; "..." and '...' are copied as
// written; any other character is copied.
QString formatDateTime(const QString &pattern, const QDateTime &value, const Locale &locale);
QString formatDateTime(const QString &pattern, QDate value, const Locale &locale);

// The date in the locale's short date format.
QString dateToStr(QDate value, const Locale &locale);

} // namespace platform
