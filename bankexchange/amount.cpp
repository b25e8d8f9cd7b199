// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions of amounts between the form's figures and the exchange file, independent of the locale.
#include "amount.h"

#include "requisites/amount.h"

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

} // namespace

QString amountToExchange(QStringView figures)
{
    // One reading of amounts for the editor, the checks and the exchange: digit groups, either
    // separator, and "-50" for an amount below one rouble as the editor keeps it.
    const std::optional<qint64> kopecks = requisites::amountInKopecks(figures);
    if (!kopecks)
        return {};
    const int cents = int(*kopecks % 100);
    return QString::number(*kopecks / 100) + u'.' + QChar(u'0' + cents / 10) + QChar(u'0' + cents % 10);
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
