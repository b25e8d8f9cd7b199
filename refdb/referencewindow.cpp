// SPDX-License-Identifier: GPL-3.0-or-later
// The reference window: search bar, incremental find, take row, the window result and its keys.
#include "referencewindow.h"

#include "databasegrid.h"
#include "records.h"
#include "ui_referencewindow.h"

#include "platform/cp1251validator.h"
#include "platform/guard.h"
#include "platform/memo.h"
#include "platform/ui.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace refdb {
namespace {

// Turns every letter typed into a capital, as the directory's name field does.
class CapitalValidator : public platform::Cp1251Validator {
public:
    using platform::Cp1251Validator::Cp1251Validator;
    // Changes the text in place through the reference, and does so before the base check, so that
    // the check judges the capitals that will stand in the field.
    State validate(QString &input, int &pos) const override
    {
        input = input.toUpper();
        return platform::Cp1251Validator::validate(input, pos);
    }
};

// Repaints and other pending events run, but no keystroke starts another find inside this one.
void letPendingEventsRun()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ReferenceWindow::ReferenceWindow(const WindowConfig &config, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), m_config(config), m_ui(ui)
{
    setObjectName(config.windowName);
    setWindowTitle(config.caption);
}

ReferenceWindow::~ReferenceWindow() = default;

void ReferenceWindow::buildControls()
{
    if (m_form)
        return;
    // Set before anything else is built: form() or grid() called from addControls() then finds
    // m_form and returns instead of starting a second build.
    m_form = std::make_unique<::Ui::ReferenceWindow>();
    m_form->setupUi(this);
    buildSearchBar();
    connect(m_form->Button5, &QPushButton::clicked, this,
        platform::guarded(m_ui, this, &ReferenceWindow::Button5Click));
    connect(m_form->Button6, &QPushButton::clicked, this,
        platform::guarded(m_ui, this, &ReferenceWindow::Button6Click));
    connect(m_form->StringGrid1, &gridtable::StringGrid::cellDoubleClicked, this,
        platform::guarded(m_ui, this, &ReferenceWindow::takeRow));
    // The table moves into the grid and an empty one stays in m_table. This precedes
    // addControls(), so whatever is added there already finds the records in the grid.
    m_form->StringGrid1->setTable(std::exchange(m_table, gridtable::GridTable()));
    addControls();
}

void ReferenceWindow::setVisible(bool visible)
{
    // Built before QDialog shows the window, because showEvent() may need the grid; hiding a
    // window that was never shown builds nothing.
    if (visible)
        buildControls();
    QDialog::setVisible(visible);
}

void ReferenceWindow::buildSearchBar()
{
    for (int i = 0; i < m_config.fields.size(); ++i) {
        // Fields count from 1 while the lists count from 0. The handlers capture this number by
        // value, since they run long after the loop has ended.
        const int field = i + 1;
        auto *pane = new QWidget(m_form->Splitter1);
        auto *layout = new QHBoxLayout(pane);
        layout->setContentsMargins(0, 0, 4, 0);
        auto *label = new QLabel(m_config.fields.at(i).label, pane);
        label->setObjectName(QStringLiteral("Label%1").arg(field));
        layout->addWidget(label);
        if (m_config.multiLineField) {
            auto *memo = new platform::Memo(pane);
            memo->setObjectName(QStringLiteral("Memo%1").arg(field));
            // Room for three text lines and 8 pixels more: a line height of 16 gives 56.
            memo->setFixedHeight(3 * memo->fontMetrics().height() + 8);
            connect(memo, &QPlainTextEdit::textChanged, this,
                platform::guarded(m_ui, [this, field] { searchTextChanged(field); }));
            layout->addWidget(memo);
            m_fields.append(memo);
            continue;
        }
        auto *edit = new QLineEdit(pane);
        edit->setObjectName(QStringLiteral("Edit%1").arg(field));
        const bool capitals = m_config.capitalFirstField && field == 1;
        edit->setValidator(capitals ? new CapitalValidator(edit) : new platform::Cp1251Validator(edit));
        connect(edit, &QLineEdit::textChanged, this,
            platform::guarded(m_ui, [this, field] { searchTextChanged(field); }));
        // Enter in a search line takes the selected row. When inserting is the default this stands
        // back, because the key goes on to keyPressEvent(), whose Button5Click() takes the row
        // itself.
        connect(edit, &QLineEdit::returnPressed, this, platform::guarded(m_ui, [this] {
            if (!m_insertIsDefault)
                takeRow();
        }));
        layout->addWidget(edit, 1);
        m_fields.append(edit);
    }
}

void ReferenceWindow::makeInsertTheDefault()
{
    // This flag decides what Enter does, both here in the search lines and in keyPressEvent(). The
    // form() call below builds the controls if they do not exist yet.
    m_insertIsDefault = true;
    form().Button5->setDefault(true);
}

::Ui::ReferenceWindow &ReferenceWindow::form() const
{
    // Building the controls changes how the window shows its state, not the state.
    const_cast<ReferenceWindow *>(this)->buildControls();
    return *m_form;
}

DatabaseGrid &ReferenceWindow::grid() const
{
    return *form().StringGrid1;
}

QWidget *ReferenceWindow::searchField(int field) const
{
    // Called for its effect: m_fields is empty until the controls are built. The field number must
    // lie between 1 and searchFieldCount().
    form();
    return m_fields.at(field - 1);
}

gridtable::GridTable &ReferenceWindow::table()
{
    return m_form ? m_form->StringGrid1->table() : m_table;
}

const gridtable::GridTable &ReferenceWindow::table() const
{
    return m_form ? m_form->StringGrid1->table() : m_table;
}

int ReferenceWindow::selectedRow() const
{
    // Until the grid shows the table nothing moves the selection off the first row.
    return m_form ? m_form->StringGrid1->currentRow() : 1;
}

void ReferenceWindow::replaceTable(gridtable::GridTable table)
{
    if (m_form)
        m_form->StringGrid1->setTable(std::move(table));
    else
        m_table = std::move(table);
}

void ReferenceWindow::refreshTable()
{
    if (m_form)
        m_form->StringGrid1->refresh();
}

bool ReferenceWindow::lookup()
{
    // Reset on each call, or the kInserted left by an earlier lookup would make a plain close
    // count as an insert.
    m_tag = kNotInserted;
    m_ui.showModal(this);
    return m_tag == kInserted;
}

QString ReferenceWindow::searchText(int field) const
{
    QWidget *widget = searchField(field);
    if (auto *memo = qobject_cast<platform::Memo *>(widget))
        return memo->text();
    // The cast holds because buildSearchBar() puts only memos and line edits into m_fields.
    return static_cast<QLineEdit *>(widget)->text();
}

void ReferenceWindow::putSearchText(int field, const QString &text)
{
    // Capitals are made before the comparison: with "БАНК" in the field, "банк" counts as the same
    // text and starts no find.
    const QString received = m_config.capitalFirstField && field == 1 ? text.toUpper() : text;
    if (received == searchText(field))
        return;
    QWidget *widget = searchField(field);
    if (auto *memo = qobject_cast<platform::Memo *>(widget))
        memo->setText(received);
    else
        static_cast<QLineEdit *>(widget)->setText(received);
}

void ReferenceWindow::searchTextChanged(int field)
{
    incrementalFind(m_config.fields.at(field - 1).column, searchText(field));
}

void ReferenceWindow::incrementalFind(int column, const QString &text)
{
    const int row = findRow(table(), column, text);
    // No match, or an empty text, leaves the selection where it was.
    if (row < 0)
        return;
    letPendingEventsRun();
    grid().setCurrentRow(row);
    // findRow() matched by containment, so indexOf() gives the place of the first match within the
    // cell: "ан" in "Банк" is at 1.
    grid().markMatch(column, row, table().cell(column, row).indexOf(text), text);
}

int ReferenceWindow::locate(int column, const QString &text)
{
    const int row = findRow(table(), column, text);
    if (row < 0)
        return -1;
    // Unlike incrementalFind(), the selection moves first, so repaints it has queued run before
    // the row is returned. No match is marked.
    grid().setCurrentRow(row);
    letPendingEventsRun();
    return row;
}

void ReferenceWindow::takeRow()
{
    const int row = selectedRow();
    // All cells are copied before any field is set, because setting a field runs its find and can
    // move the selection. If row 7 is taken and row 3 contains the same name, the first field
    // moves the selection to row 3, yet the remaining texts still come from row 7.
    QStringList cells;
    for (const SearchFieldConfig &field : std::as_const(m_config.fields))
        cells.append(table().cell(field.column, row).toString());
    for (int i = 0; i < cells.size(); ++i)
        putSearchText(i + 1, cells.at(i));
}

void ReferenceWindow::Button5Click()
{
    m_tag = kInserted;
    // The fields are filled before the window closes, since the caller reads them once lookup()
    // has returned true.
    takeRow();
    close();
}

void ReferenceWindow::Button6Click()
{
    close();
}

void ReferenceWindow::showEvent(QShowEvent *event)
{
    // A negative column means the table has no account column to keep in view.
    if (m_config.accountColumn >= 0)
        grid().keepAccountsVisible(m_config.accountColumn);
    QDialog::showEvent(event);
}

void ReferenceWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape and Enter are accepted even when the configuration gives them nothing to do. QDialog
    // therefore never sees them here, and its own closing on Escape or pressing of the default
    // button on Enter does not happen.
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_config.escapeExits)
            platform::runGuarded(m_ui, [this] { Button6Click(); });
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without the default, Enter inserts only while the grid itself has the focus; in a search
        // line it just takes the row.
        if (m_insertIsDefault || (m_config.enterInTableInserts && grid().hasFocus()))
            platform::runGuarded(m_ui, [this] { Button5Click(); });
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace refdb
