// The editor's keys, taken when released in the focused control: F4 and F5, INN autofill, page scroll.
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

} // namespace

QString TForm2::focusedControl() const
{
    // Inner parts of a control (the edit of a combo box or a date picker) stand for the control.
    for (QWidget *widget = focusWidget(); widget && widget != m_form->page; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return m_form->page->isAncestorOf(widget) ? widget->objectName() : QString();
    }
    return QString();
}

void TForm2::keyReleaseEvent(QKeyEvent *event)
{
    // A key held down repeats its press; it is released once.
    if (!event->isAutoRepeat()) {
        const QString control = focusedControl();
        if (!control.isEmpty())
            platform::runGuarded(m_ui, [&] { ControlKeyUp(control, event->key()); });
    }
    QMainWindow::keyReleaseEvent(event);
}

void TForm2::ControlKeyUp(const QString &control, int key)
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
