// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking a cell's text into the lines drawn, and finding a character among them.
#include "celltext.h"

#include <QFontMetrics>

namespace refdb {
namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The words of one paragraph, from begin to end, into lines that fit width.
void wrapParagraph(const QString &text, qsizetype begin, qsizetype end, const QFontMetrics &metrics,
    int width, QList<CellLine> &lines)
{
    qsizetype lineStart = begin;
    qsizetype lineEnd = begin; // after the last word that fits
    qsizetype at = begin;
    while (at < end) {
        while (at < end && text.at(at) == u' ')
            ++at;
        qsizetype wordEnd = at;
        while (wordEnd < end && text.at(wordEnd) != u' ')
            ++wordEnd;
        if (at == wordEnd)
            break;
        const bool fits = metrics.horizontalAdvance(text.mid(lineStart, wordEnd - lineStart)) <= width;
        if (lineEnd > lineStart && !fits) {
            lines.append({ lineStart, lineEnd - lineStart });
            lineStart = at;
        }
        lineEnd = wordEnd;
        at = wordEnd;
    }
    lines.append({ lineStart, std::max<qsizetype>(lineEnd - lineStart, 0) });
}

} // namespace

QList<CellLine> cellLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QList<CellLine> lines;
    qsizetype begin = 0;
    while (true) {
        qsizetype end = begin;
        while (end < text.size() && !isLineBreak(text.at(end)))
            ++end;
        wrapParagraph(text, begin, end, metrics, width, lines);
        if (end >= text.size())
            break;
        // CR LF is one line break.
        begin = end + (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n' ? 2 : 1);
    }
    return lines;
}

QPoint positionInCell(const QString &text, qsizetype position, const QFontMetrics &metrics, int width)
{
    const QList<CellLine> lines = cellLines(text, metrics, width);
    qsizetype index = 0;
    while (index + 1 < lines.size() && lines.at(index + 1).start <= position)
        ++index;
    const CellLine &line = lines.at(index);
    const qsizetype before = std::clamp<qsizetype>(position - line.start, 0, line.length);
    return QPoint(metrics.horizontalAdvance(text.mid(line.start, before)), int(index) * metrics.height());
}

} // namespace refdb
