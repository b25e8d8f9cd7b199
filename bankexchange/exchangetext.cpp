// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting for the numbered keys (Плательщик1…4, НазначениеПлатежа1…6).
#include "exchangetext.h"

namespace bankexchange {

QStringList splitLines(const QString &text, qsizetype count)
{
    QStringList lines;
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != u'\r' && all[i] != u'\n')
            continue;
        const QStringView line = all.mid(start, i - start).trimmed();
        if (!line.isEmpty())
            lines.append(line.toString());
        start = i + 1;
    }
    while (lines.size() > count) {
        lines[count - 1] += u' ' + lines.at(count);
        lines.removeAt(count);
    }
    return lines;
}

QString oneLine(const QString &text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text.trimmed();
    return splitLines(text, 1).value(0);
}

QString joinLines(const QStringList &lines)
{
    QStringList kept = lines;
    while (!kept.isEmpty() && kept.constLast().isEmpty())
        kept.removeLast();
    return kept.join(QStringLiteral("\r\n"));
}

} // namespace bankexchange
