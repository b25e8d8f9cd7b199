// The main window's settings and search commands, going to a search hit and its placement around search.
#include "mainwindow.h"

#include "settingsdialog.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "platform/guard.h"
#include "platform/ui.h"

namespace app {

void TForm1::connectSearchAndSettings()
{
    connect(m_form->N32, &QAction::triggered, this,
            platform::guarded(m_ui, [this] { m_ui.showModal(&m_windows.form9()); }));
}

} // namespace app
