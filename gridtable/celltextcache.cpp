// SPDX-License-Identifier: GPL-3.0-or-later
// The cell delegate that keeps the laid-out lines of the cells' texts.
#include "celltextcache.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace gridtable {

namespace {

// A screen of a register shows some 30,000 characters; the lines of twice as many are kept.
constexpr qsizetype kKeptCharacters = 65536;

} // namespace

CellTextCache::CellTextCache(QObject *parent) : QStyledItemDelegate(parent), m_lines(kKeptCharacters)
{
}

void CellTextCache::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty() || cell.rect.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    // What places the text: the row's colours and its alternate ground do not.
    const QStyleOptionViewItem::ViewItemFeatures placing = cell.features
        & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration
            | QStyleOptionViewItem::HasCheckIndicator);
    const Key key { cell.text, cell.rect.size(), cell.font, cell.displayAlignment, placing,
        cell.textElideMode, cell.direction, style };
    // A copy shares the runs kept, and stays whole if a text too long to keep is dropped at once.
    QList<TextRun> lines;
    if (const QList<TextRun> *kept = m_lines.object(key)) {
        lines = *kept;
    } else {
        // The style draws the text alone where the cell's corner is the origin; its runs are kept.
        QStyleOptionViewItem text = cell;
        text.rect.moveTo(0, 0);
        TextRecorder recorder(text.rect.size(), *painter->device());
        QPainter onRecorder(&recorder);
        style->drawControl(QStyle::CE_ItemViewItem, &text, &onRecorder, widget);
        onRecorder.end();
        lines = recorder.takeRuns();
        qsizetype characters = 1;
        for (const TextRun &run : std::as_const(lines))
            characters += run.text.text().size();
        m_lines.insert(key, new QList<TextRun>(lines), characters);
    }

    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (cell.state & QStyle::State_Active)                                ? QPalette::Active
                                                                             : QPalette::Inactive;
    const QColor colour = cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    painter->save();
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setPen(colour);
    for (const TextRun &run : std::as_const(lines)) {
        painter->setFont(run.font);
        painter->drawStaticText(cell.rect.topLeft() + run.topLeft, run.text);
    }
    painter->restore();
}

} // namespace gridtable
