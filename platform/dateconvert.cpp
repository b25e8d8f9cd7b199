// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's reading of dates in the short date format.
#include "dateconvert.h"

#include "runtimeerror.h"

namespace platform {
namespace {

// Reads a date of two or three numbers in the order the locale's short format suggests. The
// scanner walks the text once, skipping blanks before numbers and separators; the numbers are then
// assigned to day, month and year, and short years are placed in a century near today. Anything
// left over, or a day the calendar lacks, raises RuntimeError.
enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

// Decided by the first of the letters d, m, y in the format.
Order orderOf(const QString &format)
{
    for (const QChar c : format) {
        switch (c.toUpper().unicode()) {
        case 'D':
            return Order::DayMonthYear;
        case 'M':
            return Order::MonthDayYear;
        case 'Y':
            return Order::YearMonthDay;
        default:
            break;
        }
    }
    // A format with none of the three letters reads as month first.
    return Order::MonthDayYear;
}

class Scanner {
public:
    explicit Scanner(const QString &text) : m_text(text) { }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
    }
    bool number(int &value, int &digits)
    {
        skipBlanks();
        value = 0;
        digits = 0;
        // Stops once the value reaches 1000, so "20245" reads as 2024 and the 5 left over makes
        // the date fail.
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit() && m_text.at(m_pos).unicode() < 128
            && value < 1000) {
            value = value * 10 + (m_text.at(m_pos).unicode() - '0');
            ++m_pos;
            ++digits;
        }
        return digits > 0;
    }
    bool character(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool atEnd() const { return m_pos >= m_text.size(); }

private:
    // Held by reference: the text must outlive the scanner.
    const QString &m_text;
    qsizetype m_pos = 0;
};

int fullYear(int year, int digits, QDate today)
{
    // The digits typed decide, not the value: "0024" stays the year 24.
    if (digits > 2)
        return year;
    constexpr int kCenturyWindow = 50;
    const int base = today.year() - kCenturyWindow;
    // Puts the year in the hundred years from base. With today in 2024 base is 1974: 80 becomes
    // 1980, while 24 becomes 1924, falls below base and moves to 2024.
    year += base / 100 * 100;
    if (year < base)
        year += 100;
    return year;
}

} // namespace

QDate strToDate(const QString &text, const Locale &locale, QDate today)
{
    Scanner scan(text);
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    const Order order = orderOf(locale.shortDateFormat);
    bool ok = scan.number(n1, l1) && scan.character(locale.dateSeparator) && scan.number(n2, l2);
    // A second separator demands a year: "01.02" takes today's, "01.02." fails.
    const bool hasYear = ok && scan.character(locale.dateSeparator);
    if (hasYear) {
        ok = scan.number(n3, l3);
        // One separator after the year is allowed, so the result is not checked.
        scan.character(locale.dateSeparator);
    }
    // Without a year only the day-first order puts the day first; the others read month, day.
    int day = order == Order::DayMonthYear ? n1 : n2;
    int month = order == Order::DayMonthYear ? n2 : n1;
    int year = today.year();
    if (hasYear && order == Order::YearMonthDay) {
        year = fullYear(n1, l1, today);
        month = n2;
        day = n3;
    } else if (hasYear) {
        year = fullYear(n3, l3, today);
    }
    scan.skipBlanks();
    const QDate date(year, month, day);
    if (!ok || !scan.atEnd() || !date.isValid() || year < 1)
        throw RuntimeError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date;
}

} // namespace platform
