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

void TForm1::GoToDocument(const SearchHit &hit)
{
    if (hit.book.isEmpty() || hit.number.isEmpty())
        return;
    if (hit.book != m_currentBook) {
        setBooksPanelVisible(true);
        QListWidget *panel = m_form->RxTextListBox1;
        for (int i = 0; i < panel->count(); ++i) {
            if (panel->item(i)->text() == hit.book) {
                panel->setCurrentRow(i);
                SwitchBook();
            }
        }
    }
    // The hit's own row, while it still holds that number; else, as for a hit without its row, the
    // last document with that number.
    const gridtable::GridTable &reg = m_ws.registerTable;
    const bool ownRow
        = hit.row >= 1 && hit.row < reg.rowCount() && reg.cell(kNumberColumn, hit.row) == hit.number;
    const int first = ownRow ? hit.row : 1;
    const int last = ownRow ? hit.row : reg.rowCount() - 1;
    for (int r = first; r <= last; ++r) {
        if (reg.cell(kNumberColumn, r) != hit.number)
            continue;
        m_ws.registerRow = r;
        if (const qsizetype shown = m_viewRows.indexOf(r); shown > 0)
            m_form->StringGrid2->setCurrentRow(int(shown));
    }
}

} // namespace app
