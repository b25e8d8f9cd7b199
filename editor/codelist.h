// SPDX-License-Identifier: GPL-3.0-or-later
// A code list of the tax row: pops up under its field, writes the chosen code, hides when left.
#pragma once

#include <QListWidget>

class QLineEdit;

namespace editor {

// Every change of the current item writes the item's code into the field. The list hides when it
// loses the focus, on Enter, on Esc (which closes only the list, not the window) and on a left
// button press, which first chooses the item under the pointer.
class CodeList : public QListWidget {
    Q_OBJECT

public:
    // The list is a child of the field's page, hidden until open().
    CodeList(const QString &name, const QStringList &items, QLineEdit &field, QWidget *page);

    // Shows the list under its field, on top of the page, and gives it the focus.
    void open();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Hides the list and gives the focus back to its field.
    void closeList();
    void writeCode(QListWidgetItem *item);

    QLineEdit &m_field;
};

} // namespace editor
