// SPDX-License-Identifier: GPL-3.0-or-later
// The red mark of a find over the grid's cell.
#include "databasegrid.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

namespace refdb {
namespace {

constexpr int kMarkInset = 3;

} // namespace

DatabaseGrid::DatabaseGrid(QWidget *parent) : gridtable::StringGrid(parent)
{
    setShowGrid(false);
    verticalHeader()->show();
    // The row heights are dragged on the row header, which shows nothing else.
    verticalHeader()->setFixedWidth(10);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

QRect DatabaseGrid::markRect(const Mark &mark) const
{
    const QFontMetrics metrics(font());
    // Only the last line of a multi-line text before the match lies on the match's line.
    const QString lastLine = mark.before.mid(mark.before.lastIndexOf(u'\n') + 1);
    const int left = columnViewportPosition(mark.column) + metrics.horizontalAdvance(lastLine) + kMarkInset;
    const int top = rowViewportPosition(mark.row - 1) + kMarkInset;
    return QRect(left, top, metrics.horizontalAdvance(mark.text), metrics.height());
}

void DatabaseGrid::markMatch(int column, int row, const QString &before, const QString &text)
{
    m_mark = Mark { column, row, before, text };
    viewport()->update(markRect(*m_mark));
}

void DatabaseGrid::paintEvent(QPaintEvent *event)
{
    gridtable::StringGrid::paintEvent(event);
    if (!m_mark)
        return;
    const Mark mark = *std::exchange(m_mark, std::nullopt);
    const QRect rect = markRect(mark);
    if (!event->rect().intersects(rect))
        return;
    QPainter painter(viewport());
    painter.fillRect(rect, palette().base());
    painter.setPen(Qt::red);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, mark.text);
}

} // namespace refdb
