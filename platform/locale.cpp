// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's locale settings taken from a QLocale.
#include "locale.h"

namespace platform {
namespace {

QString capitalised(QString name)
{
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

// The first character of a date format that is neither a letter nor a quote, or '.' when none.
QChar separatorOf(const QString &format)
{
    for (const QChar c : format) {
        if (!c.isLetter() && c != QLatin1Char('\'') && c != QLatin1Char('"'))
            return c;
    }
    return QLatin1Char('.');
}

void fillNames(Locale &target, const QLocale &source)
{
    target.shortMonthNames.clear();
    target.longMonthNames.clear();
    target.shortDayNames.clear();
    target.longDayNames.clear();
    for (int month = 1; month <= 12; ++month) {
        target.shortMonthNames << capitalised(source.standaloneMonthName(month, QLocale::ShortFormat));
        target.longMonthNames << capitalised(source.standaloneMonthName(month, QLocale::LongFormat));
    }
    // QLocale numbers the days from Monday (1) to Sunday (7).
    for (const int day : { 7, 1, 2, 3, 4, 5, 6 }) {
        target.shortDayNames << source.standaloneDayName(day, QLocale::ShortFormat);
        target.longDayNames << source.standaloneDayName(day, QLocale::LongFormat);
    }
}

} // namespace

Locale::Locale()
{
    fillNames(*this, QLocale::c());
}

Locale Locale::fromQLocale(const QLocale &locale)
{
    Locale result;
    const QString point = locale.decimalPoint();
    if (point.size() == 1)
        result.decimalSeparator = point.at(0);
    result.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    result.longDateFormat = locale.dateFormat(QLocale::LongFormat);
    result.dateSeparator = separatorOf(result.shortDateFormat);
    result.timeSeparator = separatorOf(locale.timeFormat(QLocale::ShortFormat));
    result.amText = locale.amText();
    result.pmText = locale.pmText();
    fillNames(result, locale);
    return result;
}

} // namespace platform
