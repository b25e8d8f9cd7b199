// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's fields: the field map over the controls, change tracking, length counters, input limits.
#include "editorfields.h"
#include "requisitemarks.h"

#include "platform/cp1251validator.h"
#include "platform/memo.h"
#include "ui_editorwindow.h"

#include "workspace/workspace.h"

#include <QStatusBar>

namespace editor {
namespace {

// The fields whose change marks the document as changed.
constexpr const char *kTrackedFields[] = {
    "Edit1",
    "DateTimePicker1",
    "ComboBox1",
    "Memo5",
    "Memo1",
    "Edit2",
    "Edit3",
    "Edit12",
    "Edit11",
    "Memo2",
    "Edit6",
    "Edit7",
    "Memo3",
    "Edit8",
    "Edit9",
    "Memo4",
    "Edit4",
    "Edit5",
    "Edit10",
    "Edit13",
    "Edit14",
    "Edit17",
    "Edit18",
    "Edit19",
    "Edit20",
    "Memo6",
    "Edit22",
    "Edit16",
    "Edit21",
    "Edit15",
    "Edit23",
    "Edit25",
    "ComboBox2",
};

// Length counters and the fields they count.
constexpr std::pair<const char *, const char *> kCounters[] = {
    { "Label4", "Edit11" },
    { "Label2", "Edit6" },
    { "Label17", "Edit7" },
    { "Label3", "Edit8" },
    { "Label18", "Edit9" },
    { "Label9", "Edit10" },
};

QWidget *child(const QWidget *root, const char *name)
{
    QWidget *widget = root->findChild<QWidget *>(QString::fromLatin1(name));
    Q_ASSERT(widget);
    return widget;
}

} // namespace

TForm2::Fields::Fields(::Ui::TForm2 &form) : m_form(form)
{
    for (const FieldMapRow &row : fieldMap) {
        QWidget *widget = child(form.page, row.control);
        m_controls.append(widget);
        const auto *edit = qobject_cast<const QLineEdit *>(widget);
        m_typingLimits.append(edit ? edit->maxLength() : 0);
    }
}

QWidget *TForm2::Fields::control(const FieldMapRow &row) const
{
    return m_controls.at(&row - fieldMap.data());
}

QString TForm2::Fields::text(const FieldMapRow &row) const
{
    QWidget *widget = control(row);
    switch (row.kind) {
    case FieldKind::Edit:
        return static_cast<QLineEdit *>(widget)->text();
    case FieldKind::Memo:
        return static_cast<platform::Memo *>(widget)->text();
    case FieldKind::Combo:
        return static_cast<QComboBox *>(widget)->currentText();
    case FieldKind::Date:
        break;
    }
    return QString();
}

void TForm2::Fields::setText(const FieldMapRow &row, const QString &text)
{
    QWidget *widget = control(row);
    switch (row.kind) {
    case FieldKind::Edit: {
        auto *edit = static_cast<QLineEdit *>(widget);
        // The maximum length limits typing only; a longer text from a document is kept whole. The
        // limit is raised before and lowered after, so that neither the old nor the new text is cut.
        const int length = int(text.size());
        edit->setMaxLength(qMax(edit->maxLength(), length));
        edit->setText(text);
        edit->setMaxLength(qMax(m_typingLimits.at(&row - fieldMap.data()), length));
        break;
    }
    case FieldKind::Memo:
        static_cast<platform::Memo *>(widget)->setText(text);
        break;
    case FieldKind::Combo:
        static_cast<QComboBox *>(widget)->setEditText(text);
        break;
    case FieldKind::Date:
        break;
    }
}

QDate TForm2::Fields::date() const
{
    return m_form.DateTimePicker1->date();
}

void TForm2::Fields::setDate(QDate date)
{
    m_form.DateTimePicker1->setDate(date);
}

void TForm2::StoreFieldsInForm()
{
    storeFields(*m_fields, m_ws.printForm, m_ws.locale);
}

void TForm2::LoadFieldsFromForm()
{
    loadFields(*m_fields, m_ws.printForm, m_ws.locale);
    // Marks of the document shown before would be stale; a hidden editor (printing, the quick
    // view) is checked when it is shown.
    if (isVisible())
        m_requisiteMarks->check();
}

void TForm2::connectFieldReactions()
{
    QWidget *page = m_form->page;
    auto *validator = new platform::Cp1251Validator(this);
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        // The combo boxes take the validator below; the date picker checks its own text.
        if (!qobject_cast<QComboBox *>(edit->parentWidget())
            && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            edit->setValidator(validator);
    }
    for (QComboBox *combo : page->findChildren<QComboBox *>())
        combo->setValidator(validator);

    const auto setModified = [this] {
        m_ws.editorFlags.modified = true;
        // "Документ сохранён" no longer holds.
        statusBar()->clearMessage();
    };
    for (const char *name : kTrackedFields) {
        QWidget *widget = child(page, name);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            connect(edit, &QLineEdit::textChanged, this, setModified);
        else if (auto *memo = qobject_cast<platform::Memo *>(widget))
            connect(memo, &QPlainTextEdit::textChanged, this, setModified);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            connect(combo, &QComboBox::editTextChanged, this, setModified);
        else if (auto *date = qobject_cast<QDateEdit *>(widget))
            connect(date, &QDateEdit::dateChanged, this, setModified);
    }
    for (const auto &[counterName, fieldName] : kCounters) {
        auto *counter = static_cast<QLabel *>(child(page, counterName));
        connect(static_cast<QLineEdit *>(child(page, fieldName)), &QLineEdit::textChanged, counter,
            [counter](const QString &text) { counter->setText(QString::number(text.size())); });
    }
}

} // namespace editor
