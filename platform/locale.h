// SPDX-License-Identifier: GPL-3.0-or-later
// The system's number and date settings the run time formats and parses with: one object the program holds.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// Formats use the notation of formatDateTime (letters in any case, '/' for dateSeparator).
// Month names are indexed 0..11 from January, day names 0..6 from Sunday.
struct Locale {
    QChar decimalSeparator = QLatin1Char('.');
    QChar dateSeparator = QLatin1Char('.');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString longDateFormat = QStringLiteral("d MMMM yyyy");
    QStringList shortMonthNames;
    QStringList longMonthNames;
    QStringList shortDayNames;
    QStringList longDayNames;
    QString amText = QStringLiteral("AM");
    QString pmText = QStringLiteral("PM");

    // Separators "." and the English names; tests set what they need on top.
    Locale();
    static Locale fromQLocale(const QLocale &locale);
    // The locale of the user's environment, taken when called.
    static Locale system() { return fromQLocale(QLocale::system()); }
};

} // namespace platform
