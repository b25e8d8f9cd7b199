// SPDX-License-Identifier: GPL-3.0-or-later
// The list preview's picture and the printed list.
#include "listdrawing.h"

#include "platform/printer.h"

#include <QPainter>

#include <algorithm>

namespace reports {
namespace {

// The margins of the printed list, in millimetres.
constexpr double kLeftTopMm = 25;
constexpr double kRightMm = 10;
// The pixels of the preview picture (and of the screen) to an inch.
constexpr double kScreenDpi = 96;

// Where the view's pixels land on a surface: origin plus scale times the view's coordinates.
struct Placement {
    QPointF origin;
    double scale = 1;

    QRectF cell(const QList<int> &s, const QList<int> &t, int c, int r, int rowOrigin) const
    {
        return QRectF(origin.x() + scale * s[c], origin.y() + scale * (t[r] - rowOrigin),
            scale * (s[c + 1] - s[c]), scale * (t[r + 1] - t[r]));
    }
};

// The cell's rectangle and its text, line by line as the lines were counted, clipped to the cell.
void drawCell(
    QPainter &painter, const QRectF &cell, const QStringList &lines, double lineHeight, double scale)
{
    painter.drawRect(cell);
    const QRectF inside = cell.adjusted(
        scale * kTextInsetStart, scale * kTextInsetStart, -scale * kTextInsetEnd, -scale * kTextInsetEnd);
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF line(inside.left(), inside.top() + i * lineHeight, inside.width(), lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, lines.at(i));
    }
    painter.restore();
}

void drawRows(QPainter &painter, const gridtable::GridTable &view, const ListText &text, const Placement &at,
    int firstRow, int endRow)
{
    const QList<int> s = columnStarts(view);
    const QList<int> t = rowStarts(view);
    for (int r = firstRow; r < endRow; ++r) {
        for (int c = 0; c < view.columnCount(); ++c)
            drawCell(painter, at.cell(s, t, c, r, t[firstRow]),
                cellTextLines(text, view.cell(c, r), view.columnWidth(c)), at.scale * text.lineHeight,
                at.scale);
    }
}

} // namespace

QImage drawListPicture(const gridtable::GridTable &view, int width, const ListText &text)
{
    QImage image(width, rowStarts(view).last() + 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(text.font);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    drawRows(painter, view, text, { QPointF(25, 25), 1 }, 0, view.rowCount());
    return image;
}

QList<int> pageStarts(const QList<int> &rowStarts, double scale, double top, int pageHeight)
{
    QList<int> starts { 0 };
    for (int r = 1; r + 1 < rowStarts.size(); ++r) {
        // A row goes to the next page when its bottom would pass the page's end; a row taller than
        // a page stays alone on its page and is cut.
        const int origin = rowStarts[starts.last()];
        if (top + scale * (rowStarts[r + 1] - origin) >= pageHeight - 20)
            starts.append(r);
    }
    return starts;
}

void printList(
    platform::Printer &printer, const gridtable::GridTable &view, const ListText &text, const QString &title)
{
    const QSize page = printer.pageSizePixels();
    const QSizeF pageMm = printer.pageSizeMm();
    const double perMmX = page.width() / pageMm.width();
    const double perMmY = page.height() / pageMm.height();
    const QPointF origin(kLeftTopMm * perMmX, kLeftTopMm * perMmY);
    const int viewWidth = columnStarts(view).last();
    const double room = page.width() - (kLeftTopMm + kRightMm) * perMmX;
    const double screenScale = printer.resolution() / kScreenDpi;
    const Placement at { origin, viewWidth > 0 ? std::min(screenScale, room / viewWidth) : screenScale };
    const QList<int> starts = pageStarts(rowStarts(view), at.scale, origin.y(), page.height());

    // The font keeps its size to the view's pixels, so the lines counted on the screen are the lines drawn.
    QFont font = text.font;
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kScreenDpi / 72;
    font.setPixelSize(std::max(1, int(pixels * at.scale)));
    QPainter &painter = printer.beginJob(title);
    try {
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 0));
        for (qsizetype p = 0; p < starts.size(); ++p) {
            if (p > 0)
                printer.newPage();
            drawRows(
                painter, view, text, at, starts[p], p + 1 < starts.size() ? starts[p + 1] : view.rowCount());
        }
    } catch (...) {
        printer.abortJob();
        throw;
    }
    printer.endJob();
}

} // namespace reports
