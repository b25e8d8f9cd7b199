// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, saving and the record operations of a reference database window.
#include "databasewindow.h"

#include "bankdirectorywindow.h"
#include "databasegrid.h"
#include "records.h"
#include "ui_referencewindow.h"

#include "platform/guard.h"
#include "platform/ui.h"

#include <QHideEvent>

namespace refdb {

// Ties the table of one reference database to its file. The constructor asks for the lock and
// loads the table, the buttons hand the selected row and the search texts to the record functions
// and refresh the grid, and hiding the window saves. The lock and m_keepFile, which the load can
// set, decide whether save() may write. The members m_config, m_lock and m_disk are each
// initialised from the one before, so their order in the class matters.
DatabaseWindow::DatabaseWindow(
    Database database, const platform::ProgramDir &programDir, platform::Ui &ui, QWidget *parent)
    : ReferenceWindow(databaseConfig(database).window, ui, parent), m_config(databaseConfig(database)),
      m_programDir(programDir), m_lock(programDir.file(m_config.fileName)), m_disk(m_lock.path())
{
    m_lock.tryLockAhead();
    platform::runGuarded(this->ui(), [this] {
        // Noted before the load, so that a change made to the file in between still counts as made
        // since the reading.
        m_disk.noteRead();
        loadDatabase(table(), m_config, m_programDir, &m_keepFile);
    });
}

void DatabaseWindow::addControls()
{
    form().Panel1->setVisible(m_config.recordOperations);
    // The directory may be set before or after the controls are built; setBankDirectory() updates
    // the button in the second case.
    form().Button4->setVisible(m_directory != nullptr);
    const auto on = [this](QPushButton *button, void (DatabaseWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, platform::guarded(this->ui(), this, handler));
    };
    on(form().Button1, &DatabaseWindow::Button1Click);
    on(form().Button2, &DatabaseWindow::Button2Click);
    on(form().Button3, &DatabaseWindow::Button3Click);
    on(form().Button4, &DatabaseWindow::Button4Click);
}

void DatabaseWindow::setBankDirectory(TForm14 *directory)
{
    m_directory = m_config.importsBanks ? directory : nullptr;
    if (controlsBuilt())
        form().Button4->setVisible(m_directory != nullptr);
}

void DatabaseWindow::save()
{
    if (!m_lock.isLocked() || m_keepFile)
        return;
    m_disk.write([this](platform::TextWriter &out) { saveDatabase(table(), m_config, out); });
    // The save works on the live table and may set its captions and column count, so the grid has
    // to catch up.
    refreshTable();
}

QStringList DatabaseWindow::searchTexts() const
{
    QStringList texts;
    // Fields count from 1 but the list from 0: field 1 becomes texts[0].
    for (int field = 1; field <= searchFieldCount(); ++field)
        texts.append(searchText(field));
    return texts;
}

void DatabaseWindow::Button1Click()
{
    if (searchText(1).isEmpty()) {
        // Callers also add records while the window is hidden, when there is no field to focus.
        if (isVisible())
            searchField(1)->setFocus();
        ui().showMessage(QStringLiteral("Введите данные!"));
        return;
    }
    const int row = addRecord(table(), selectedRow(), m_config, searchTexts());
    // The grid must know the new row before it can become the current one.
    grid().refresh();
    grid().setCurrentRow(row);
}

void DatabaseWindow::Button2Click()
{
    deleteRecord(table(), selectedRow(), [this] { ui().beep(); });
    grid().refresh();
}

void DatabaseWindow::Button3Click()
{
    // All texts are passed, but changedFields limits what is written: for the recipients' banks
    // only field 1, the name.
    writeRecord(table(), selectedRow(), m_config, searchTexts(), m_config.changedFields);
    grid().refresh();
}

void DatabaseWindow::Button4Click()
{
    if (!m_directory || !m_directory->lookup())
        return;
    for (int field = 1; field <= 3; ++field)
        putSearchText(field, m_directory->searchText(field));
    // The imported bank goes through the same check and add as one typed by hand.
    Button1Click();
}

void DatabaseWindow::showEvent(QShowEvent *event)
{
    if (m_config.captions == CaptionRule::OnActivate) {
        writeCaptions(table(), m_config);
        grid().refresh();
    }
    ReferenceWindow::showEvent(event);
}

// No change is tracked: each hide that the program itself causes calls save(), whose own checks
// decide whether anything is written.
void DatabaseWindow::hideEvent(QHideEvent *event)
{
    // Whatever closes the window saves its table; a minimised window is not closed.
    if (!event->spontaneous())
        platform::runGuarded(ui(), [this] { save(); });
    ReferenceWindow::hideEvent(event);
}

} // namespace refdb
