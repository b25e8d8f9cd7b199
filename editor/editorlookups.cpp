// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's exchange with the reference databases: lookups, adds, preselection and INN autofill.
#include "editorwindow.h"

#include "editorfields.h"
#include "ui_editorwindow.h"

#include "platform/guard.h"
#include "refdb/databasewindow.h"
#include "refdb/records.h"
#include "refdb/taxeswindow.h"

#include <QFocusEvent>
#include <QToolButton>

namespace editor {
namespace {

// Runs its action when the watched field is left for another control of the window; a switch to
// another window or a popup is no leaving.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QWidget *field, std::function<void()> action) : QObject(field), m_action(std::move(action))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_action();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

const FieldMapRow &fieldMapRow(const char *control)
{
    for (const FieldMapRow &row : fieldMap) {
        if (qstrcmp(row.control, control) == 0)
            return row;
    }
    qFatal("%s is in no row of the field map", control);
}

// The INN is the second field of the payer's and the recipient's groups.
constexpr int kInnField = 2;

} // namespace

void TForm2::connectLookups()
{
    // Each group's "Загрузить из базы (F4)" and "Добавить запись в базу (F5)".
    const std::tuple<QPushButton *, QPushButton *, LookupGroup> buttons[]
        = { { m_form->Button1, m_form->Button3, LookupGroup::Payer },
              { m_form->Button4, m_form->Button7, LookupGroup::PayerBank },
              { m_form->Button8, m_form->Button9, LookupGroup::RecipientBank },
              { m_form->Button10, m_form->Button14, LookupGroup::Recipient },
              { m_form->Button15, m_form->Button16, LookupGroup::Purpose } };
    for (const auto &[load, add, group] : buttons) {
        connect(load, &QPushButton::clicked, this,
            platform::guarded(m_ui, [this, group] { LoadFromDatabase(group); }));
        connect(add, &QPushButton::clicked, this,
            platform::guarded(m_ui, [this, group] { AddToDatabase(group); }));
    }
    connect(m_form->SpeedButton5, &QToolButton::clicked, this,
        platform::guarded(m_ui, [this] { LoadFromDatabase(LookupGroup::TaxCode); }));
    // The keys themselves are taken where they are released, also while the menu is hidden; the
    // menu's items act on the control that had the focus.
    for (QAction *item : { m_form->actionLoadFromDatabase, m_form->actionAddToDatabase })
        item->setShortcutContext(Qt::WidgetShortcut);
    connect(m_form->actionLoadFromDatabase, &QAction::triggered, this,
        [this] { ControlKeyUp(focusedControl(), Qt::Key_F4); });
    connect(m_form->actionAddToDatabase, &QAction::triggered, this,
        [this] { ControlKeyUp(focusedControl(), Qt::Key_F5); });
    connect(m_form->N18, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm2::N18Click));
    connectPreselections();
    connectKeys();
}

void TForm2::connectPreselections()
{
    new LeaveWatcher(m_form->Memo1, platform::guarded(m_ui, [this] {
        if (m_databases.payers)
            m_databases.payers->locate(0, fieldText("Memo1"));
    }));
    new LeaveWatcher(m_form->Edit11, platform::guarded(m_ui, [this] {
        if (m_databases.payers)
            m_databases.payers->locate(3, fieldText("Edit11"));
    }));
    const auto recipientInn = platform::guarded(m_ui, [this] {
        if (m_databases.recipients)
            m_databases.recipients->putSearchText(kInnField, fieldText("Edit4"));
    });
    for (QLineEdit *field : { m_form->Edit4, m_form->Edit13, m_form->Edit14, m_form->Edit17, m_form->Edit18,
             m_form->Edit19, m_form->Edit20 })
        connect(field, &QLineEdit::textChanged, this, recipientInn);
    connect(m_form->Edit22, &QLineEdit::textChanged, this, platform::guarded(m_ui, [this] {
        if (m_databases.taxes)
            m_databases.taxes->incrementalFind(0, fieldText("Edit22"));
    }));
}

void TForm2::setReferenceWindows(const refdb::ReferenceWindows &windows)
{
    m_databases = windows;
}

QString TForm2::fieldText(const char *control) const
{
    return m_fields->text(fieldMapRow(control));
}

void TForm2::setFieldText(const char *control, const QString &text)
{
    m_fields->setText(fieldMapRow(control), text);
}

void TForm2::takeFromWindow(LookupGroup group, const refdb::DatabaseWindow &window)
{
    const QList<const char *> &fields = lookupGroupConfig(group).fields;
    for (int i = 0; i < fields.size(); ++i)
        setFieldText(fields.at(i), window.searchText(i + 1));
}

void TForm2::LoadFromDatabase(LookupGroup group)
{
    if (group == LookupGroup::None || !m_databases.taxes)
        return;
    refdb::DatabaseWindow &window = m_databases.window(lookupGroupConfig(group).database);
    if (!window.lookup())
        return;
    takeFromWindow(group, window);
    if (group == LookupGroup::TaxCode && m_databases.taxes->insertIntoPurpose())
        setFieldText("Memo6", window.searchText(2));
    if (group == LookupGroup::Payer && m_closeFirstStartGuide)
        m_closeFirstStartGuide();
}

void TForm2::AddToDatabase(LookupGroup group)
{
    if (group == LookupGroup::None || group == LookupGroup::TaxCode || !m_databases.taxes)
        return;
    const LookupGroupConfig &config = lookupGroupConfig(group);
    refdb::DatabaseWindow &window = m_databases.window(config.database);
    for (int i = 0; i < config.fields.size(); ++i)
        window.putSearchText(i + 1, fieldText(config.fields.at(i)));
    // Without its first field the window asks for the data and adds nothing.
    const bool adds = !window.searchText(1).isEmpty();
    window.Button1Click();
    if (adds)
        showNote(QStringLiteral("Запись добавлена в базу"));
}

void TForm2::FillByInn(LookupGroup group)
{
    if (!m_databases.taxes)
        return;
    const LookupGroupConfig &config = lookupGroupConfig(group);
    refdb::DatabaseWindow &window = m_databases.window(config.database);
    const QString inn = fieldText(config.fields.at(kInnField - 1));
    window.putSearchText(kInnField, inn);
    // An INN that no record holds leaves the user's fields alone, rather than filling them with
    // whichever firm the window happens to have selected.
    const int column = window.config().window.fields.at(kInnField - 1).column;
    if (refdb::findRow(window.table(), column, inn) < 0)
        return;
    // A put of the text the field already holds runs no find, and a lookup since may have moved the
    // selection to another firm.
    if (!window.table().cell(column, window.selectedRow()).contains(inn))
        window.locate(column, inn);
    window.takeRow();
    takeFromWindow(group, window);
}

void TForm2::FillByBik(LookupGroup group)
{
    if (!m_findBank)
        return;
    const QList<const char *> &fields = lookupGroupConfig(group).fields;
    const std::optional<refdb::Bank> bank = m_findBank(fieldText(fields.at(1)).trimmed());
    if (!bank)
        return;
    setFieldText(fields.at(0), bank->name);
    setFieldText(fields.at(2), bank->account);
}

} // namespace editor
