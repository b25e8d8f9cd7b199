// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting for the numbered keys (Плательщик1…4, НазначениеПлатежа1…6).
#include "exchangetext.h"

namespace bankexchange {

TextLines textLines(QStringView text)
{
    TextLines lines;
    qsizetype start = 0;
    // The extra pass at i == size closes the last line, which needs no line end after it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView line = text.mid(start, i - start).trimmed();
        // CR LF ends a line twice: "a\r\nb" gives "a", an empty piece and "b", and the empty one
        // goes here.
        if (!line.isEmpty())
            lines.append(line);
        start = i + 1;
    }
    return lines;
}

QString oneLine(QStringView text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text.trimmed().toString();
    QString line;
    for (QStringView part : textLines(text)) {
        if (!line.isEmpty())
            line += u' ';
        line += part;
    }
    return line;
}

QString joinLines(const QStringList &lines)
{
    QStringList kept = lines;
    // Only the tail is dropped, so inner gaps stay: "a", "", "b", "" becomes "a\r\n\r\nb".
    while (!kept.isEmpty() && kept.constLast().isEmpty())
        kept.removeLast();
    return kept.join(QStringLiteral("\r\n"));
}

} // namespace bankexchange
