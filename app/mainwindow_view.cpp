// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "Вид" toggles, the books panel buttons, "Обратная связь" and the start-up promotion.
#include "mainwindow.h"

#include "promotion.h"
#include "standardicon.h"
#include "ui_mainwindow.h"

#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QStyle>
#include <QToolButton>

namespace app {

// Wires the main window's actions, gives its actions and tool buttons style icons, and opens the
// start-up texts. The visibility handlers act on the toggled state they are given. The quick view
// box, the template bar and the list bar are reached through accessor functions, and a null member
// pointer is checked first, so switching off one that is still null ends without calling its
// accessor. showPromotion() reads screen positions from the grid and from this window, so both
// need their final places before it runs.
void TForm1::connectViewToggles()
{
    // The menu item passes its own toggled state. The two buttons need lambdas with fixed values,
    // because triggered carries a checked flag that would otherwise reach setBooksPanelVisible().
    connect(m_form->N36, &QAction::toggled, this, &TForm1::setBooksPanelVisible);
    connect(m_form->SpeedButton4, &QAction::triggered, this, [this] { setBooksPanelVisible(false); });
    connect(m_form->SpeedButton5, &QAction::triggered, this, [this] { setBooksPanelVisible(true); });
    connect(m_form->N37, &QAction::toggled, this, [this](bool on) {
        m_form->Panel2->setFixedHeight(75);
        m_form->Panel2->setVisible(on);
    });
    connect(m_form->N38, &QAction::toggled, m_form->StatusBar1, &QWidget::setVisible);
    connect(m_form->N39, &QAction::toggled, this, [this](bool on) {
        if (!on && !m_quickViewBox)
            return;
        // The accessor comes before the sizes are read, so that the splitter is measured with the
        // box it returns already in existence.
        QWidget &box = quickViewBox();
        QSplitter *splitter = m_form->Splitter1;
        const QList<int> sizes = splitter->sizes();
        box.setVisible(on);
        // The panel takes half of the height, where the whole form is shown scaled to fit.
        if (on && sizes.size() == 2) {
            // The halves are made to add up to the old total: 601 pixels give 301 to the first
            // pane and 300 to the second. The size test above keeps at(0) and at(1) within the
            // list.
            const int total = sizes.at(0) + sizes.at(1);
            splitter->setSizes({ total - total / 2, total / 2 });
        }
    });
    connect(m_form->N40, &QAction::toggled, this, [this](bool on) {
        if (on || m_templateBar)
            templateBar().setVisible(on);
    });
    connect(m_form->N41, &QAction::toggled, this, [this](bool on) {
        if (on || m_listBar)
            listBar().setVisible(on);
    });
    connect(m_form->N6, &QAction::triggered, this, &QWidget::close);
    connect(m_form->N43, &QAction::triggered, this, platform::guarded(m_ui, [this] {
        // The address is read when the item is chosen, so a change in the settings made after
        // start-up is used.
        m_ui.shell().openDocument(QStringLiteral("mailto:") + m_ws.settings.supportAddress);
    }));
}

void TForm1::applyIcons()
{
    const QStyle *look = style();
    const std::pair<QAction *, QStyle::StandardPixmap> books[]
        = { { m_form->SpeedButton1, QStyle::SP_FileDialogNewFolder },
              { m_form->SpeedButton2, QStyle::SP_FileDialogDetailedView },
              { m_form->SpeedButton3, QStyle::SP_TrashIcon }, { m_form->SpeedButton4, QStyle::SP_ArrowLeft },
              { m_form->SpeedButton5, QStyle::SP_ArrowRight } };
    for (const auto &[item, icon] : books)
        item->setIcon(shownStandardIcon(*look, icon));
    // A separate table from the one above, because only tool buttons take an icon size and a
    // caption style; the actions get just the icon.
    const std::pair<QToolButton *, QStyle::StandardPixmap> commands[]
        = { { m_form->RxSpeedButton2, QStyle::SP_FileIcon },
              { m_form->RxSpeedButton3, QStyle::SP_FileDialogContentsView },
              { m_form->RxSpeedButton4, QStyle::SP_DialogDiscardButton },
              { m_form->RxSpeedButton9, QStyle::SP_FileDialogInfoView },
              { m_form->RxSpeedButton1, QStyle::SP_DialogSaveButton },
              { m_form->RxSpeedButton5, QStyle::SP_FileLinkIcon } };
    for (const auto &[button, icon] : commands) {
        button->setIcon(shownStandardIcon(*look, icon));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void TForm1::showPromotion()
{
    // A platform without a screen has nowhere to show it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // The texts start below the register's first row, so that they cover no document.
    const gridtable::StringGrid *view = m_form->StringGrid2;
    // In viewport coordinates: a first row at 0 that is 22 high gives 22. Without a model or rows
    // the result is 0, the viewport's top edge.
    const int firstRowBottom = view->model() && view->model()->rowCount() > 0
        ? view->rowViewportPosition(0) + view->rowHeight(0)
        : 0;
    const QPoint below = view->viewport()->mapToGlobal(QPoint(0, firstRowBottom));
    // No pointer is kept: the window closes itself after 4000 milliseconds and is deleted on
    // closing, or earlier together with this window, its parent. Its left edge comes from this
    // window and its top from the grid, hence the two mapped points.
    auto *promotion = new Promotion(QStringLiteral("Korvantis - программы для малого бизнеса !"),
        m_ws.settings.webAddress, 4000, this, QPoint(mapToGlobal(QPoint(20, 0)).x(), below.y()));
    promotion->show();
}

} // namespace app
