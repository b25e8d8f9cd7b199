// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's date and time pattern formatting.
#include "datetimeformat.h"

#include <algorithm>

namespace platform {
namespace {

// Turns a pattern into text in one pass from left to right. At each position format() chooses
// between a quoted literal, an am/pm marker, a run of one field letter and a single plain
// character. The pattern is searched for a marker before the pass, since an hour usually stands
// ahead of the marker that makes it a 12-hour one. The free functions below build a Formatter for
// a single call.
class Formatter {
public:
    Formatter(const QDateTime &value, const Locale &locale) : m_value(value), m_locale(locale) { }

    QString format(const QString &pattern, int depth = 0)
    {
        m_pattern = pattern;
        m_twelveHour = hasAmPm(pattern);
        QString out;
        QChar lastLetter;
        qsizetype i = 0;
        while (i < pattern.size()) {
            const QChar c = pattern.at(i);
            const QChar upper = c.toUpper();
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                const qsizetype close = pattern.indexOf(c, i + 1);
                const qsizetype end = close < 0 ? pattern.size() : close;
                // Without a closing quote the literal runs to the end of the pattern, and i then
                // lands past size(), which ends the loop.
                out += QStringView(pattern).mid(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            // Tried before the run is measured: a marker is made of different letters, so
            // runLength() would stop after its first one.
            if (upper == QLatin1Char('A')) {
                i += appendAmPm(out, i);
                continue;
            }
            const int count = runLength(pattern, i);
            // lastLetter changes only when a field is taken, so separators and literals do not
            // break the link: in "hh:mm" it is still H at mm, which gives minutes, while in "hh:nn
            // mm" it is N by then and mm gives the month.
            if (appendField(out, upper, count, lastLetter == QLatin1Char('H'), depth)) {
                lastLetter = upper;
                i += count;
                continue;
            }
            if (c == QLatin1Char('/'))
                out += m_locale.dateSeparator;
            else if (c == QLatin1Char(':'))
                out += m_locale.timeSeparator;
            else
                out += c;
            // Moves on by one character even within a longer run, so "//" writes the date
            // separator twice.
            ++i;
        }
        return out;
    }

private:
    static int runLength(const QString &pattern, qsizetype i)
    {
        const QChar upper = pattern.at(i).toUpper();
        qsizetype j = i;
        while (j < pattern.size() && pattern.at(j).toUpper() == upper)
            ++j;
        return int(j - i);
    }

    static bool startsWith(const QString &pattern, qsizetype i, QLatin1StringView word)
    {
        return QStringView(pattern).mid(i).startsWith(word, Qt::CaseInsensitive);
    }

    static bool hasAmPm(const QString &pattern)
    {
        return pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
            || pattern.contains(QLatin1String("a/p"), Qt::CaseInsensitive)
            || pattern.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    }

    static QString number(int value, int width)
    {
        // Pads but never cuts: 5 with width 2 gives "05", and 12 with width 1 stays "12".
        return QString::number(value).rightJustified(width, QLatin1Char('0'));
    }

    // Writes the am/pm marker starting at i; returns how many pattern characters it took.
    int appendAmPm(QString &out, qsizetype i) const
    {
        const bool pm = m_value.time().hour() >= 12;
        if (startsWith(m_pattern, i, QLatin1StringView("am/pm"))) {
            // Cut from the pattern itself, so the marker keeps its case: at 15:00 "AM/PM" yields
            // the two characters at offset 3, "PM".
            const QStringView word = QStringView(m_pattern).mid(i + (pm ? 3 : 0), 2);
            out += word;
            return 5;
        }
        if (startsWith(m_pattern, i, QLatin1StringView("a/p"))) {
            out += m_pattern.at(i + (pm ? 2 : 0));
            return 3;
        }
        if (startsWith(m_pattern, i, QLatin1StringView("ampm"))) {
            out += pm ? m_locale.pmText : m_locale.amText;
            return 4;
        }
        // An a that starts no marker is plain text.
        out += m_pattern.at(i);
        return 1;
    }

    static QString name(const QStringList &names, int index)
    {
        // The month of an invalid date is 0, which arrives here as index -1 and gives empty text.
        return index >= 0 && index < names.size() ? names.at(index) : QString();
    }

    // Returns true when the letter is a field, even if its text is empty, so the caller skips the
    // whole run. depth is 1 inside a locale format, where ddddd writes nothing; without that, a
    // short format containing ddddd would recurse without end.
    bool appendField(QString &out, QChar letter, int count, bool afterHour, int depth)
    {
        const QDate date = m_value.date();
        const QTime time = m_value.time();
        switch (letter.unicode()) {
        case 'D':
            // QDate counts Monday as 1 and Sunday as 7, so the remainder by 7 puts Sunday at index
            // 0 of the day name lists.
            if (count <= 2)
                out += number(date.day(), count);
            else if (count == 3)
                out += name(m_locale.shortDayNames, date.dayOfWeek() % 7);
            else if (count == 4)
                out += name(m_locale.longDayNames, date.dayOfWeek() % 7);
            else if (depth == 0) // the locale's own formats are not expanded again inside themselves
                out += Formatter(m_value, m_locale)
                           .format(count == 5 ? m_locale.shortDateFormat : m_locale.longDateFormat, 1);
            return true;
        case 'M':
            if (afterHour && count <= 2)
                out += number(time.minute(), count);
            else if (count <= 2)
                out += number(date.month(), count);
            else if (count == 3)
                out += name(m_locale.shortMonthNames, date.month() - 1);
            else
                out += name(m_locale.longMonthNames, date.month() - 1);
            return true;
        case 'Y':
            out += count <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
            return true;
        case 'H': {
            int hour = time.hour();
            if (m_twelveHour) {
                // 0 and 12 both become 12, and 13 becomes 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += number(hour, std::min(count, 2));
            return true;
        }
        case 'N':
            out += number(time.minute(), std::min(count, 2));
            return true;
        case 'S':
            out += number(time.second(), std::min(count, 2));
            return true;
        case 'Z':
            // 7 milliseconds give "007" for zzz but "7" for z or zz.
            out += number(time.msec(), count >= 3 ? 3 : 1);
            return true;
        default:
            return false;
        }
    }

    QDateTime m_value;
    // Held by reference, so the locale must outlive the formatter.
    const Locale &m_locale;
    QString m_pattern;
    bool m_twelveHour = false;
};

} // namespace

QString formatDateTime(const QString &pattern, const QDateTime &value, const Locale &locale)
{
    return Formatter(value, locale).format(pattern);
}

QString formatDateTime(const QString &pattern, QDate value, const Locale &locale)
{
    // Time fields in the pattern come out as midnight. UTC has no clock changes, so that midnight
    // exists on every date.
    return formatDateTime(pattern, QDateTime(value, QTime(0, 0), Qt::UTC), locale);
}

QString dateToStr(QDate value, const Locale &locale)
{
    return formatDateTime(locale.shortDateFormat, value, locale);
}

} // namespace platform
