// Line splitting for the numbered keys (Плательщик1…4, НазначениеПлатежа1…6).
#include "exchangetext.h"

#include <QRegularExpression>

namespace bankexchange {

QStringList splitLines(const QString &text, qsizetype count)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString &line : text.split(lineEnd, Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    while (lines.size() > count) {
        lines[count - 1] += u' ' + lines.at(count);
        lines.removeAt(count);
    }
    return lines;
}

QString oneLine(const QString &text)
{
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
