// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu "Базы данных " and the saving of the reference databases at exit.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "platform/guard.h"
#include "platform/ui.h"
#include "refdb/bankdirectorywindow.h"
#include "refdb/taxeswindow.h"

#include <QFileInfo>

#include <utility>

namespace app {

// Opens the reference windows from the menu, tells the user once when their files are held
// elsewhere, and saves the databases listed in refdb::kSavedAtExit. The menu handlers look a
// window up only when chosen, whereas the report and the save read all the windows at once and so
// need them created first.
void TForm1::connectDatabaseMenu()
{
    // Each item shows its window for maintenance; the window result is not looked at. The windows
    // are reached when chosen: they are created after the main window.
    connect(m_form->N24, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form3()); });
    connect(m_form->N25, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form4()); });
    connect(m_form->N26, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form6()); });
    connect(m_form->N27, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form7()); });
    connect(m_form->N28, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form10()); });
    connect(m_form->N29, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form14()); });
    connect(m_form->N30, &QAction::triggered, this, [this] { m_ui.showModal(&m_windows.form18()); });
}

void TForm1::reportSharedFilesHeldElsewhere()
{
    // The flag is set by the first call even if that call finds nothing to report, so a later call
    // returns here.
    if (std::exchange(m_sharedFilesReported, true))
        return;
    QStringList files;
    QString holder;
    const auto check = [&](const platform::FileLock &lock) {
        if (lock.isLocked())
            return;
        files.append(QFileInfo(lock.path()).fileName());
        // The message names one holder: the last unheld lock checked supplies it, while the file
        // names accumulate.
        holder = lock.holder();
    };
    const refdb::ReferenceWindows windows = m_windows.referenceWindows();
    // The tax window's pointer is cast because a braced list in a range-for needs a single element
    // type.
    for (const refdb::DatabaseWindow *window : { windows.payers, windows.recipients, windows.payerBanks,
             windows.recipientBanks, windows.purposes, static_cast<refdb::DatabaseWindow *>(windows.taxes) })
        check(window->lock());
    check(m_setyp.lock());
    if (files.isEmpty())
        return;
    m_ui.showMessage(QStringLiteral("Справочники и настройки (%1) открыты в другой программе (%2). Здесь ими "
                                    "можно пользоваться, но изменения в них сохранены не будут.")
                         .arg(files.join(QStringLiteral(", ")), holder));
}

void TForm1::saveReferenceDatabases()
{
    const refdb::ReferenceWindows windows = m_windows.referenceWindows();
    // Each save has its own guard, so one that fails does not keep the databases after it from
    // being saved.
    for (const refdb::Database database : refdb::kSavedAtExit)
        platform::runGuarded(m_ui, [&windows, database] { windows.window(database).save(); });
}

} // namespace app
