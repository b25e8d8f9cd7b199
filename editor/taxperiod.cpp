// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the tax period.
#include "taxperiod.h"

namespace editor {
namespace {

// An index as the item's number in two digits ("00" for no item).
QString twoDigits(int index)
{
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

QString composeTaxPeriod(const TaxPeriodChoice &choice)
{
    const QString year = QString::number(choice.yearValue);
    QString text;
    if (choice.decade)
        text = u"Д" + QString::number(choice.decadeIndex + 1) + u'.' + twoDigits(choice.decadeMonthIndex)
            + u'.' + year;
    if (choice.month)
        text = u"МС." + twoDigits(choice.monthIndex) + u'.' + year;
    if (choice.quarter)
        text = u"КВ." + twoDigits(choice.quarterIndex) + u'.' + year;
    if (choice.halfYear)
        text = u"ПЛ." + twoDigits(choice.halfYearIndex) + u'.' + year;
    if (choice.year)
        text = u"ГД.00." + year;
    if (choice.zero)
        text = QStringLiteral("0");
    if (choice.date)
        text = choice.dateValue.toString(QStringLiteral("dd.MM.yyyy"));
    return text;
}

} // namespace editor
