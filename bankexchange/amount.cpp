// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions of amounts between the form's figures and the exchange file, independent of the locale.
#include "amount.h"

#include <algorithm>

namespace bankexchange {

namespace {

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Roubles and kopecks of "R<sep>K" with one separator out of separators, or of "R".
bool split(QStringView text, QStringView separators, QStringView &roubles, QStringView &kopecks)
{
    qsizetype at = -1;
    for (QChar s : separators) {
        const qsizetype i = text.indexOf(s);
        if (i >= 0 && (at < 0 || i < at))
            at = i;
    }
    roubles = at < 0 ? text : text.left(at);
    kopecks = at < 0 ? QStringView() : text.mid(at + 1);
    return allDigits(roubles) && (kopecks.isEmpty() || (kopecks.size() <= 2 && allDigits(kopecks)));
}

QString twoDigits(QStringView kopecks)
{
    const QString padded = kopecks.toString() + u"00";
    return padded.left(2);
}

bool isGroupBlank(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

// "10 000,00" → "10000,00": the roubles written in groups of three digits, as Russians write amounts,
// with blanks or no-break blanks between them. Any other blank leaves the text as it is.
QString withoutGroupBlanks(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && !QStringView(u"-,.=").contains(text[end]))
        ++end;
    const QStringView roubles = text.first(end);
    if (!std::any_of(roubles.begin(), roubles.end(), isGroupBlank))
        return text.toString();
    QString digits;
    qsizetype group = 0;
    bool first = true;
    for (QChar c : roubles) {
        if (isGroupBlank(c)) {
            if (group == 0 || group > 3 || (!first && group != 3))
                return text.toString();
            first = false;
            group = 0;
            continue;
        }
        digits += c;
        ++group;
    }
    if (group != 3)
        return text.toString();
    return digits + text.sliced(end);
}

} // namespace

QString amountToExchange(const QString &figures)
{
    const QString compact = withoutGroupBlanks(QStringView(figures).trimmed());
    QStringView text(compact);
    if (text.endsWith(u'='))
        text.chop(1);
    // The editor keeps an amount below one rouble typed as "-5" as "-50": no rouble digits at all.
    if (text.startsWith(u'-'))
        return text.size() > 1 ? amountToExchange(u'0' + text.toString()) : QString();
    QStringView roubles, kopecks;
    if (!split(text, u"-,.", roubles, kopecks))
        return {};
    return roubles.toString() + u'.' + twoDigits(kopecks);
}

QString amountFromExchange(const QString &text)
{
    QStringView roubles, kopecks;
    if (!split(QStringView(text).trimmed(), u".,", roubles, kopecks))
        return {};
    const QString k = twoDigits(kopecks);
    if (k == u"00")
        return roubles.toString() + u'=';
    return roubles.toString() + u'-' + k;
}

} // namespace bankexchange
