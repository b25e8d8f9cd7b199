// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's settings and search commands, and going to a search hit.
#include "mainwindow.h"

#include "searchdialog.h"
#include "settingsdialog.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

namespace app {

void TForm1::connectSearchAndSettings()
{
    connect(m_form->N32, &QAction::triggered, this,
        platform::guarded(m_ui, [this] { m_ui.showModal(&m_windows.form9()); }));
    for (QAction *item : { m_form->N22, m_form->N68 })
        connect(item, &QAction::triggered, this,
            platform::guarded(m_ui, [this] { m_ui.showModal(&m_windows.form20()); }));
}

QStringList TForm1::bookNames() const
{
    QStringList names;
    const QListWidget *panel = m_form->RxTextListBox1;
    for (int i = 0; i < panel->count(); ++i)
        names.append(panel->item(i)->text());
    return names;
}

void TForm1::GoToDocument(const QString &book, const QString &number)
{
    if (book.isEmpty() || number.isEmpty())
        return;
    if (book != m_currentBook) {
        setBooksPanelVisible(true);
        QListWidget *panel = m_form->RxTextListBox1;
        for (int i = 0; i < panel->count(); ++i) {
            if (panel->item(i)->text() == book) {
                panel->setCurrentRow(i);
                SwitchBook();
            }
        }
    }
    // The last document with that number stays selected.
    const gridtable::GridTable &reg = m_ws.registerTable;
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (reg.cell(kNumberColumn, r) != number)
            continue;
        m_ws.registerRow = r;
        if (const qsizetype shown = m_viewRows.indexOf(r); shown > 0)
            m_form->StringGrid2->setCurrentRow(int(shown));
    }
}

} // namespace app
