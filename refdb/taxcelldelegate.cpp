// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a tax cell: the frame, the colours of the selected row and the wrapped lines.
#include "taxcelldelegate.h"

#include <QPainter>
#include <QRegularExpression>

namespace refdb {
namespace {

// Draws a tax cell by hand: the text is wrapped to the cell's width, then background, frame and
// lines are painted from the top down. Painting changes no sizes itself; when the lines need more
// height than the row has, it emits a signal and leaves the growing to the receiver.
constexpr int kInset = 3;
constexpr int kGrowthMargin = 5;
const QColor kSelected(128, 0, 255);

} // namespace

QStringList TaxCellDelegate::wrappedLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    // The pair comes first in the pattern, so "\r\n" is one break and adds no blank line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &paragraph : text.split(lineBreak)) {
        QString line;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // An empty line accepts any word, so a word wider than the column stands on a line of
            // its own, uncut.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // Added even when empty: a blank paragraph keeps its line, and an empty text gives one
        // line.
        lines.append(line);
    }
    return lines;
}

void TaxCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QColor window = option.palette.color(QPalette::Base);
    painter->save();
    painter->fillRect(option.rect, selected ? kSelected : window);
    painter->setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so a 100 by 20
    // cell is framed with 99 by 19.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->setPen(selected ? window : QColor(Qt::black));
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const QStringList lines
        = wrappedLines(index.data().toString(), metrics, option.rect.width() - 2 * kInset);
    const int lineHeight = metrics.height();
    int top = option.rect.top() + kInset;
    for (const QString &line : lines) {
        painter->drawText(QRect(option.rect.left() + kInset, top, option.rect.width() - kInset, lineHeight),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        top += lineHeight;
    }
    painter->restore();
    const int needed = int(lines.size()) * lineHeight;
    // Three lines of 16 need 48: a row 40 high asks for 53, and at 53 the signal stops. Model row
    // 0 is reported as row 1.
    if (needed > option.rect.height())
        emit rowTooLow(index.row() + 1, needed + kGrowthMargin);
}

} // namespace refdb
