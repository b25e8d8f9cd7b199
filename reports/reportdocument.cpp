// SPDX-License-Identifier: GPL-3.0-or-later
// Building the report table and the report window's styles.
#include "reportdocument.h"

#include "listlayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <numeric>

namespace reports {
namespace {

// Turns a grid into a bordered rich text table and supplies the named styles that can be applied
// to it. Column shares come first: the texts are measured in the report's font, each column gets a
// minimum width, and the result is expressed in percent for the table format. The cells are then
// filled with the same cleaned text that was measured. The measuring font and style 0 must stay
// the same in family and size, or the minimum widths no longer match what is drawn.
constexpr double kNormalPoints = 10;
// What a cell adds to its text's width: the cell's margins on both sides and its lines.
constexpr double kCellExtra = 12;

// The width of the longest word and of the longest line of a text, in pixels of 96 to an inch.
struct TextExtent {
    double word = 0;
    double line = 0;
};

// Expects line breaks as "\n" only, which reportCellText provides. An empty text leaves both
// widths at 0.
TextExtent extentOf(const QString &text, const QFontMetricsF &metrics)
{
    TextExtent extent;
    for (const QString &line : text.split(u'\n')) {
        extent.line = std::max(extent.line, metrics.horizontalAdvance(line));
        for (const QString &word : line.split(u' ', Qt::SkipEmptyParts))
            extent.word = std::max(extent.word, metrics.horizontalAdvance(word));
    }
    return extent;
}

} // namespace

QList<double> reportColumnPercents(const gridtable::GridTable &view, int textWidth)
{
    const int columns = view.columnCount();
    int total = 0;
    // A negative column width counts as 0 here and in the shares below, so it cannot distort the
    // total.
    for (int c = 0; c < columns; ++c)
        total += std::max(view.columnWidth(c), 0);
    // Measured as the report draws them: in "Normal text", at 96 pixels to an inch.
    QImage surface(1, 1, QImage::Format_RGB32);
    // 96 dots per inch divided by 0.0254 metres is about 3780 dots per metre.
    surface.setDotsPerMeterX(3780);
    surface.setDotsPerMeterY(3780);
    QFont normal(QStringLiteral("Arial"));
    normal.setPointSizeF(kNormalPoints);
    const QFontMetricsF metrics(normal, &surface);
    const double width = std::max(textWidth, 1);
    QList<double> widths;
    QList<double> floors;
    for (int c = 0; c < columns; ++c) {
        TextExtent longest;
        for (int r = 0; r < view.rowCount(); ++r) {
            const TextExtent extent = extentOf(reportCellText(view.cell(c, r)), metrics);
            longest = { std::max(longest.word, extent.word), std::max(longest.line, extent.line) };
        }
        // The longest line counts only up to an equal share of the page. With 600 pixels and 3
        // columns, a longest line of 80 gives a floor of 80 + 12 = 92, while a line of 900 with a
        // longest word of 120 gives 200 + 12 = 212 and wraps.
        const double floor = std::max(longest.word, std::min(longest.line, width / columns)) + kCellExtra;
        // If no column has a positive width there are no proportions to follow, and the page is
        // split equally.
        const double share = total > 0 ? width * std::max(view.columnWidth(c), 0) / total : width / columns;
        floors.append(floor);
        widths.append(std::max(share, floor));
    }
    // What the floors added is taken from the columns above their floors, in proportion to their room.
    const double excess = std::accumulate(widths.cbegin(), widths.cend(), 0.0) - width;
    double room = 0;
    for (int c = 0; c < columns; ++c)
        room += widths.at(c) - floors.at(c);
    // The fraction of its room each column gives up: an excess of 60 with a room of 120 gives 0.5.
    // It is capped at 1 so that no column drops below its floor, even when the floors together
    // exceed the page.
    const double taken = room > 0 ? std::min(1.0, std::max(0.0, excess) / room) : 0;
    QList<double> percents;
    double sum = 0;
    for (int c = 0; c < columns; ++c) {
        widths[c] -= (widths.at(c) - floors.at(c)) * taken;
        sum += widths.at(c);
    }
    // Dividing by the actual sum rather than by textWidth keeps the total at 100 percent when the
    // floors do not fit.
    for (int c = 0; c < columns; ++c)
        percents.append(sum > 0 ? 100 * widths.at(c) / sum : 0);
    return percents;
}

QString reportCellText(QStringView cell)
{
    QString text = cell.toString();
    const qsizetype cr = text.indexOf(u'\r');
    // CR and LF are looked for separately, so the first CR LF pair disappears without leaving a
    // blank: "A\r\nB\r\nC" becomes "AB\nC".
    if (cr >= 0)
        text.remove(cr, 1);
    const qsizetype lf = text.indexOf(u'\n');
    if (lf >= 0)
        text.remove(lf, 1);
    return cellLines(text);
}

void insertReportTable(QTextCursor &cursor, const gridtable::GridTable &view, int textWidth)
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    QList<QTextLength> widths;
    for (const double percent : reportColumnPercents(view, textWidth))
        widths.append(QTextLength(QTextLength::PercentageLength, percent));
    format.setColumnWidthConstraints(widths);
    QTextTable *table = cursor.insertTable(view.rowCount(), view.columnCount(), format);
    const QTextCharFormat normal = textStyle(0);
    for (int r = 0; r < view.rowCount(); ++r) {
        for (int c = 0; c < view.columnCount(); ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            // An empty cell receives no characters to carry a format, so its block is given the
            // font as well.
            cell.setBlockCharFormat(normal);
            cell.insertText(reportCellText(view.cell(c, r)), normal);
        }
    }
}

QStringList textStyleNames()
{
    return { QStringLiteral("Normal text"), QStringLiteral("Heading"), QStringLiteral("Subheading"),
        QStringLiteral("Keywords"), QStringLiteral("Jump 1"), QStringLiteral("Jump 2"),
        QStringLiteral("Font Style") };
}

// The numbers are positions in textStyleNames, so both must change together. A number without a
// case gets the plain style.
QTextCharFormat textStyle(int number)
{
    QTextCharFormat format;
    format.setFontFamilies({ QStringLiteral("Arial") });
    format.setFontPointSize(kNormalPoints);
    format.setForeground(Qt::black);
    switch (number) {
    case 1:
        format.setFontWeight(QFont::Bold);
        format.setForeground(Qt::blue);
        break;
    case 2:
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(0, 0, 128));
        break;
    case 3:
        format.setFontItalic(true);
        format.setForeground(QColor(128, 0, 0));
        break;
    case 4:
    case 5:
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 128, 0));
        break;
    case 6:
        format.setFontWeight(QFont::Bold);
        break;
    default:
        break;
    }
    return format;
}

QStringList paragraphStyleNames()
{
    return { QStringLiteral("Paragraph Style"), QStringLiteral("Centered") };
}

Qt::Alignment paragraphStyle(int number)
{
    // Position 1 in paragraphStyleNames is the centred style; other numbers fall back to left.
    return number == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace reports
