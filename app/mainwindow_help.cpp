// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "Помощь" entries and the two buttons the first-start guide demonstrates.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "auxiliary/aboutbox.h"
#include "auxiliary/firststartguide.h"
#include "auxiliary/helpviewer.h"
#include "platform/guard.h"
#include "platform/ui.h"

namespace app {

// Connects the help entries and supplies two demonstrations, each a pair of functions: one gives
// the screen point of a button, the other sets that button off. Both look at the button only when
// called, so the point follows wherever the window then stands.
void TForm1::connectHelpActions()
{
    connect(m_form->N46, &QAction::triggered, this, platform::guarded(m_ui, [this] {
        m_windows.form16().ShowTopic(QStringLiteral("\\help\\Zembrolt 2003.DCL"));
    }));
    connect(m_form->N47, &QAction::triggered, this,
        platform::guarded(m_ui, [this] { m_ui.showModal(&m_windows.form13()); }));
}

auxiliary::Demonstration TForm1::newBookDemonstration()
{
    return { [this] {
                const QWidget *button = m_form->SpeedBar1->widgetForAction(m_form->SpeedButton1);
                // SpeedButton1 is an action without geometry; its widget exists only while the
                // action is on SpeedBar1.
                return button->mapToGlobal(QPoint(10, button->height() / 2));
            },
        [this] { m_form->SpeedButton1->trigger(); } };
}

auxiliary::Demonstration TForm1::addDocumentDemonstration()
{
    return { [this] {
                const QWidget *button = m_form->RxSpeedButton2;
                // The point stays inside a narrow button: width 50 gives x 49, width 200 gives 70.
                return button->mapToGlobal(QPoint(std::min(70, button->width() - 1), button->height() / 2));
            },
        [this] { m_form->RxSpeedButton2->click(); } };
}

} // namespace app
