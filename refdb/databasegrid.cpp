// SPDX-License-Identifier: GPL-3.0-or-later
// Wrapped cells, growing rows and the red mark of a find over the grid's cell.
#include "databasegrid.h"

#include "celltext.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

namespace refdb {
namespace {

// Draws a table whose rows grow to fit their wrapped text, and lays a red mark over the text a
// find has matched. The delegate reports a row that is too low and growRow() raises it after the
// painting, while markMatch() fits the row itself before it stores the mark that paintEvent()
// draws over the finished cells. Table rows include the caption row 0 but the view's rows do not,
// so table row 5 is view row 4 and calls to the view subtract one.
constexpr int kAccountDigits = 20;

} // namespace

DatabaseGrid::DatabaseGrid(QWidget *parent) : gridtable::StringGrid(parent)
{
    setShowGrid(false);
    verticalHeader()->show();
    // The row heights are dragged on the row header, which shows nothing else.
    verticalHeader()->setFixedWidth(10);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setLook(CellDelegate::Look::Plain);
    connect(this, &gridtable::StringGrid::currentRowChanged, this, [this](int row) {
        if (m_mark && m_mark->row != row) {
            m_mark.reset();
            viewport()->update();
        }
    });
}

void DatabaseGrid::setLook(CellDelegate::Look look)
{
    // The view does not delete a delegate it replaces, so the old one is fetched first and deleted
    // once the new one is in place.
    QAbstractItemDelegate *old = itemDelegate();
    auto *delegate = new CellDelegate(look, this);
    setItemDelegate(delegate);
    delete old;
    // A row grows after the painting that found it too low, never inside it.
    connect(delegate, &CellDelegate::rowTooLow, this, &DatabaseGrid::growRow, Qt::QueuedConnection);
}

void DatabaseGrid::growRow(int row, int height)
{
    // The signal arrives queued, so the table may have shrunk or the row grown since it was sent;
    // both are checked again here.
    if (row < table().rowCount() && height > table().rowHeight(row))
        verticalHeader()->resizeSection(row - 1, height);
}

void DatabaseGrid::fitRow(int row)
{
    if (row < 1 || row >= table().rowCount())
        return;
    int needed = 0;
    for (int c = 0; c < table().columnCount(); ++c)
        needed = std::max(
            needed, CellDelegate::textHeight(table().cell(c, row).toString(), fontMetrics(), columnWidth(c)));
    // needed is the tallest text of the row's cells at their current column widths.
    if (CellDelegate::tooLow(rowHeight(row - 1), needed))
        growRow(row, needed + CellDelegate::kGrowthMargin);
}

void DatabaseGrid::keepAccountsVisible(int column)
{
    // Twenty zeros plus three insets: with digits 7 pixels wide that is 140 + 9 = 149. A wider
    // column is left as it is.
    const int width = fontMetrics().horizontalAdvance(QString(kAccountDigits, u'0')) + 3 * kCellInset;
    if (column < table().columnCount() && columnWidth(column) < width)
        horizontalHeader()->resizeSection(column, width);
}

QRect DatabaseGrid::markRect() const
{
    // The table can lose rows or columns while a mark is set; the empty rectangle makes
    // paintEvent() skip it.
    if (!m_mark || m_mark->row >= table().rowCount() || m_mark->column >= table().columnCount())
        return QRect();
    const QFontMetrics metrics(font());
    const int width = columnWidth(m_mark->column);
    // The wrapping width is the column less an inset on each side. It has to agree with the width
    // the cell's text is wrapped to, or the mark lands on another line.
    const QPoint at = positionInCell(table().cell(m_mark->column, m_mark->row).toString(), m_mark->position,
        metrics, width - 2 * kCellInset);
    const QRect cell(columnViewportPosition(m_mark->column), rowViewportPosition(m_mark->row - 1), width,
        rowHeight(m_mark->row - 1));
    const QRect mark(cell.left() + kCellInset + at.x(), cell.top() + kCellInset + at.y(),
        metrics.horizontalAdvance(m_mark->text), metrics.height());
    // Keeps a match wider than the rest of its column from painting over the neighbouring cells.
    return mark.intersected(cell);
}

void DatabaseGrid::markMatch(int column, int row, qsizetype position, const QString &text)
{
    // The old mark's place must be repainted before m_mark is replaced, since markRect() knows
    // only the current mark.
    if (m_mark)
        viewport()->update(markRect());
    fitRow(row);
    m_mark = Mark { column, row, position, text };
    viewport()->update(markRect());
}

void DatabaseGrid::paintEvent(QPaintEvent *event)
{
    gridtable::StringGrid::paintEvent(event);
    const QRect rect = markRect();
    if (rect.isEmpty() || !event->rect().intersects(rect))
        return;
    QPainter painter(viewport());
    // Covers the text the cell has already drawn here, so that the red text does not lie over the
    // black.
    painter.fillRect(rect, palette().base());
    painter.setPen(Qt::red);
    painter.setClipRect(rect);
    // drawText() takes the baseline at this point, hence the ascent added to the top.
    painter.drawText(rect.topLeft() + QPoint(0, fontMetrics().ascent()), m_mark->text);
}

} // namespace refdb
