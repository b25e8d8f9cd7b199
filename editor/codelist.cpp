// SPDX-License-Identifier: GPL-3.0-or-later
// The code list's placement, writing and hiding.
#include "codelist.h"

#include "taxcodelists.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace editor {

CodeList::CodeList(const QString &name, const QStringList &items, QLineEdit &field, QWidget *page)
    : QListWidget(page), m_field(field)
{
    setObjectName(name);
    addItems(items);
    hide();
    connect(this, &QListWidget::currentItemChanged, this, &CodeList::writeCode);
}

void CodeList::open()
{
    QWidget *page = parentWidget();
    const QPoint below = m_field.mapTo(page, QPoint(0, m_field.height()));
    const int width
        = qMin(qMax(sizeHintForColumn(0) + 2 * frameWidth() + 24, m_field.width()), page->width());
    const int height = qMin(sizeHintForRow(0) * count() + 2 * frameWidth() + 4, 240);
    // A list that would leave the page on the right moves left.
    setGeometry(qMax(0, qMin(below.x(), page->width() - width)), below.y(), width, height);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CodeList::closeList()
{
    // The focus goes back to the field, not to whichever control follows the list.
    m_field.setFocus(Qt::OtherFocusReason);
    hide();
}

void CodeList::writeCode(QListWidgetItem *item)
{
    if (item)
        m_field.setText(codeOfItem(item->text()));
}

bool CodeList::event(QEvent *event)
{
    // Esc is the window's close key; while the list is open it is the list's.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

void CodeList::focusInEvent(QFocusEvent *event)
{
    if (currentRow() >= 0) {
        QListWidget::focusInEvent(event);
        return;
    }
    // The view makes its first item current when it takes the focus; opening the list chooses nothing.
    const QSignalBlocker quiet(selectionModel());
    QListWidget::focusInEvent(event);
    selectionModel()->clearCurrentIndex();
}

void CodeList::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    hide();
}

void CodeList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        closeList();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CodeList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A click on the item already chosen writes it again.
    writeCode(itemAt(event->position().toPoint()));
    closeList();
}

} // namespace editor
