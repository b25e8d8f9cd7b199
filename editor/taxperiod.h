// SPDX-License-Identifier: GPL-3.0-or-later
// The tax period of field 107 composed from the choices of the period composer.
#pragma once

#include <QDate>
#include <QString>

namespace editor {

// The composer's radios and lists; an index is the list's selected item, -1 for none.
struct TaxPeriodChoice {
    bool decade = false;
    bool month = false;
    bool quarter = false;
    bool halfYear = false;
    bool year = false;
    bool zero = false; // "0": no period, as the single tax payment has
    bool date = false; // a date of payment
    int decadeIndex = 0; // "01" to "03"
    int decadeMonthIndex = 0; // "01 Январь" to "12 Декабрь"
    int monthIndex = -1;
    int quarterIndex = 0;
    int halfYearIndex = 0;
    int yearValue = 0;
    QDate dateValue;
};

// "Д1.01.2006", "МС.03.2006", "КВ.02.2006", "ПЛ.01.2006", "ГД.00.2006", "0" or "25.03.2026"; each
// checked kind, in this order, replaces the text before it, and none gives "". No month chosen
// gives "МС.00.…".
QString composeTaxPeriod(const TaxPeriodChoice &choice);

} // namespace editor
