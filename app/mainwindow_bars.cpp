// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's bars hidden at start, made when first shown: the template bar, the list bar and the
// quick view panel.
#include "mainwindow.h"

#include "bookdialog.h"
#include "quickviewpanel.h"
#include "ui_listbar.h"
#include "ui_mainwindow.h"
#include "ui_quickviewbox.h"
#include "ui_templatebar.h"
#include "windowregistry.h"

#include "platform/guard.h"

#include <utility>

namespace app {

// Each bar takes its place in the window and in the order the Tab key goes through the controls.
QWidget &TForm1::templateBar()
{
    if (m_templateBar)
        return *m_templateBar;
    auto *bar = new QFrame;
    ::Ui::TemplateBar form;
    form.setupUi(bar);
    bar->hide();
    m_form->RightLayout->insertWidget(m_form->RightLayout->indexOf(m_form->Panel2) + 1, bar);
    QWidget::setTabOrder(m_form->RxSpeedButton5, form.Edit1);
    QWidget::setTabOrder(form.Edit1, form.Button1);
    m_templateBox = form.Edit1;
    m_templateBox->setText(m_templateBoxPath);
    connect(form.Button1, &QPushButton::clicked, this,
        platform::guarded(m_ui, [this] { m_windows.form8().Button5Click(); }));
    m_templateBar = bar;
    return *bar;
}

QWidget &TForm1::listBar()
{
    if (m_listBar)
        return *m_listBar;
    auto *bar = new QFrame;
    ::Ui::ListBar form;
    form.setupUi(bar);
    bar->hide();
    m_form->RightLayout->insertWidget(m_form->RightLayout->indexOf(m_form->Splitter1), bar);
    QWidget *before = m_form->RxSpeedButton5;
    if (m_templateBar)
        before = m_templateBar->findChild<QPushButton *>();
    const std::pair<QPushButton *, void (TForm1::*)()> buttons[]
        = { { form.Button2, &TForm1::TemporaryRemoval }, { form.Button3, &TForm1::RestoreAll },
              { form.Button4, &TForm1::FieldDialog } };
    for (const auto &[button, handler] : buttons) {
        QWidget::setTabOrder(before, button);
        before = button;
        connect(button, &QAbstractButton::clicked, this, platform::guarded(m_ui, this, handler));
    }
    m_listBar = bar;
    return *bar;
}

QWidget &TForm1::quickViewBox()
{
    if (m_quickViewBox)
        return *m_quickViewBox;
    auto *box = new QScrollArea;
    ::Ui::QuickViewBox form;
    form.setupUi(box);
    box->hide();
    m_form->Splitter1->addWidget(box);
    QWidget::setTabOrder(m_form->StringGrid2, box);
    m_quickView = new QuickViewPanel(*box, *form.Image1);
    m_quickViewBox = box;
    return *box;
}

} // namespace app
