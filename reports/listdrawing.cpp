// SPDX-License-Identifier: GPL-3.0-or-later
// The list preview's picture and the printed list.
#include "listdrawing.h"

#include "listlayout.h"

#include "platform/printer.h"

#include <QPainter>

namespace reports {
namespace {

// The cell's text inside rect, left-aligned, broken at word boundaries and clipped.
void drawCellText(QPainter &painter, const QRect &rect, QStringView cell)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cellLines(cell));
    painter.restore();
}

// A rectangle given by its corners. QPainter strokes it on the lines left, top, right and bottom,
// so neighbouring cells share one line; as a text area it ends just before right and bottom.
QRect fromCorners(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QImage drawListPicture(const gridtable::GridTable &view, int width, const QFont &font)
{
    const QList<int> s = columnStarts(view);
    const QList<int> t = rowStarts(view);
    QImage image(width, t.last() + 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    for (int c = 0; c < view.columnCount(); ++c) {
        for (int r = 0; r < view.rowCount(); ++r) {
            painter.drawRect(fromCorners(s[c] + 25, t[r] + 25, s[c + 1] + 25, t[r + 1] + 25));
            drawCellText(
                painter, fromCorners(s[c] + 26, t[r] + 26, s[c + 1] + 23, t[r + 1] + 23), view.cell(c, r));
        }
    }
    return image;
}

QList<int> pageStarts(const QList<int> &rowStarts, int my, int pageHeight)
{
    QList<int> starts { 0 };
    for (int r = 1; r + 1 < rowStarts.size(); ++r) {
        // A row goes to the next page when its bottom would pass the page's end; a row taller than
        // a page stays alone on its page and is cut.
        const int origin = rowStarts[starts.last()];
        if (my * (rowStarts[r + 1] - origin + 25) >= pageHeight - 20)
            starts.append(r);
    }
    return starts;
}

void printList(platform::Printer &printer, const gridtable::GridTable &view, const QString &title)
{
    const bool landscape = printer.orientation() == QPageLayout::Landscape;
    const QSize page = printer.pageSizePixels();
    const int mx = page.width() / (landscape ? 297 : 210);
    const int my = page.height() / (landscape ? 210 : 297);
    const QList<int> s = columnStarts(view);
    const QList<int> t = rowStarts(view);
    const QList<int> starts = pageStarts(t, my, page.height());
    QPainter &painter = printer.beginJob(title);
    try {
        painter.setPen(QPen(Qt::black, 0));
        int origin = 0;
        qsizetype nextPage = 1;
        for (int r = 0; r < view.rowCount(); ++r) {
            if (nextPage < starts.size() && starts[nextPage] == r) {
                printer.newPage();
                origin = t[r];
                ++nextPage;
            }
            for (int c = 0; c < view.columnCount(); ++c) {
                const int left = mx * (s[c] + 25) + 1;
                const int top = my * (t[r] - origin + 25) + 1;
                const int right = mx * (s[c + 1] + 25) - 2;
                const int bottom = my * (t[r + 1] - origin + 25) - 2;
                painter.drawRect(fromCorners(left - 1, top - 1, right + 2, bottom + 2));
                drawCellText(painter, fromCorners(left, top, right, bottom), view.cell(c, r));
            }
        }
    } catch (...) {
        printer.abortJob();
        throw;
    }
    printer.endJob();
}

} // namespace reports
