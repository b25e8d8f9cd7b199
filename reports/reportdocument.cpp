// SPDX-License-Identifier: GPL-3.0-or-later
// Building the report table and the report window's styles.
#include "reportdocument.h"

#include "listlayout.h"

#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace reports {
namespace {

constexpr double kNormalPoints = 10;

} // namespace

QString reportCellText(QStringView cell)
{
    QString text = cell.toString();
    const qsizetype cr = text.indexOf(u'\r');
    if (cr >= 0)
        text.remove(cr, 1);
    const qsizetype lf = text.indexOf(u'\n');
    if (lf >= 0)
        text.remove(lf, 1);
    return cellLines(text);
}

void insertReportTable(QTextCursor &cursor, const gridtable::GridTable &view)
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    // The columns keep the view's proportions across the page (or the window), however wide the view is.
    int total = 0;
    for (int c = 0; c < view.columnCount(); ++c)
        total += std::max(view.columnWidth(c), 0);
    if (total > 0) {
        QList<QTextLength> widths;
        for (int c = 0; c < view.columnCount(); ++c)
            widths.append(
                QTextLength(QTextLength::PercentageLength, 100.0 * std::max(view.columnWidth(c), 0) / total));
        format.setColumnWidthConstraints(widths);
    }
    QTextTable *table = cursor.insertTable(view.rowCount(), view.columnCount(), format);
    const QTextCharFormat normal = textStyle(0);
    for (int r = 0; r < view.rowCount(); ++r) {
        for (int c = 0; c < view.columnCount(); ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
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
    return number == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace reports
