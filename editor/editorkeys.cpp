// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's keys, taken when released in the focused control: F4 and F5, INN and BIK autofill, page
// scroll.
#include "editorwindow.h"

#include "ui_editorwindow.h"

#include "platform/guard.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace editor {
namespace {

constexpr int kPageStep = 55;

// Up and Down keep to their control in these: a date, a list of choices, the bank's and the
// toolbar's buttons.
bool scrollsPage(QStringView control)
{
    static const QStringList keepKeys
        = { QStringLiteral("Edit24"), QStringLiteral("ComboBox2"), QStringLiteral("Button4"),
              QStringLiteral("Button7"), QStringLiteral("Button5"), QStringLiteral("Button18") };
    return !keepKeys.contains(control) && !control.startsWith(u"ListBox");
}

bool isOneOf(QStringView control, std::initializer_list<const char16_t *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char16_t *name) { return control == name; });
}

// The name of the page's control that widget is or belongs to: the edit inside a combo box or a
// date picker stands for its control. Empty outside the page.
QString controlName(QWidget *widget, const QWidget *page)
{
    for (; widget && widget != page; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return page->isAncestorOf(widget) ? widget->objectName() : QString();
    }
    return QString();
}

// Takes the keys released in the controls of the page: each control handles its own, which also
// works while the menu is hidden.
class KeyUpWatcher : public QObject {
public:
    KeyUpWatcher(TForm2 &editor, QWidget *page, QWidget *scrollBox)
        : QObject(page), m_editor(editor), m_page(page), m_scrollBox(scrollBox)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The page moves by its own steps only: the arrows that a control leaves unused do not
        // also scroll it.
        if (watched == m_scrollBox && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Up || key == Qt::Key_Down;
        }
        // A key held down repeats its press and is released once; a release passed on to the
        // control's parents is taken only where it happened.
        if (event->type() == QEvent::KeyRelease && watched == m_editor.focusWidget()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString control = controlName(m_editor.focusWidget(), m_page);
            if (!key->isAutoRepeat() && !control.isEmpty())
                m_editor.ControlKeyUp(control, key->key());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm2 &m_editor;
    QWidget *m_page;
    QWidget *m_scrollBox;
};

} // namespace

QString TForm2::focusedControl() const
{
    return controlName(focusWidget(), m_form->page);
}

void TForm2::connectKeys()
{
    auto *watcher = new KeyUpWatcher(*this, m_form->page, m_form->ScrollBox1);
    for (QWidget *widget : m_form->page->findChildren<QWidget *>())
        widget->installEventFilter(watcher);
    m_form->ScrollBox1->installEventFilter(watcher);
}

void TForm2::ControlKeyUp(const QString &control, int key)
{
    platform::runGuarded(m_ui, [&] { keyUp(control, key); });
}

void TForm2::keyUp(const QString &control, int key)
{
    QScrollBar *page = m_form->ScrollBox1->verticalScrollBar();
    switch (key) {
    case Qt::Key_F4:
        LoadFromDatabase(lookupGroupOf(control));
        break;
    case Qt::Key_F5:
        AddToDatabase(addGroupOf(control));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isOneOf(control, { u"Edit2", u"Edit3", u"Edit11" }))
            FillByInn(LookupGroup::Payer);
        else if (isOneOf(control, { u"Edit4", u"Edit5", u"Edit10" }))
            FillByInn(LookupGroup::Recipient);
        else if (control == u"Edit6")
            FillByBik(LookupGroup::PayerBank);
        else if (control == u"Edit8")
            FillByBik(LookupGroup::RecipientBank);
        break;
    case Qt::Key_Up:
        if (scrollsPage(control))
            page->setValue(page->value() - kPageStep);
        break;
    case Qt::Key_Down:
        if (scrollsPage(control))
            page->setValue(page->value() + kPageStep);
        break;
    default:
        break;
    }
}

} // namespace editor
