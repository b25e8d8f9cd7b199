// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tax row: the code lists, the period composer, the help buttons, clearing and layout.
#include "editorwindow.h"

#include "codelist.h"
#include "helpviewer.h"
#include "taxcodelists.h"
#include "taxperioddialog.h"
#include "ui_editorwindow.h"

#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

namespace editor {

// Wires the tax row's buttons and the clear and settings actions to their handlers. The period
// dialog and the settings window are fetched inside the slots, so neither has to exist yet when
// this runs.
void TForm2::connectTaxRow()
{
    // A list opens only while the editor is visible. The list is the connection's context, so the
    // connection ends with it.
    const auto opens = [this](QToolButton *button, CodeList *list) {
        connect(button, &QToolButton::clicked, list, [this, list] {
            if (isVisible())
                list->open();
        });
    };
    // The names begin with "ListBox", the prefix scrollsPage() tests to keep Up and Down from
    // moving the page.
    opens(m_form->SpeedButton3,
        new CodeList(QStringLiteral("ListBox1"), payerStatusItems(), *m_form->Edit26, m_form->page));
    opens(m_form->SpeedButton9,
        new CodeList(QStringLiteral("ListBox2"), paymentBasisItems(), *m_form->Edit21, m_form->page));
    opens(m_form->SpeedButton2,
        new CodeList(QStringLiteral("ListBox3"), paymentTypeItems(), *m_form->Edit25, m_form->page));
    // Field 105 has no lookup.
    m_form->SpeedButton6->hide();
    connect(m_form->SpeedButton4, &QToolButton::clicked, this, [this] { m_ui.showModal(&periodDialog()); });
    // The topic is captured by value, because the slot runs long after the reference has gone.
    const auto helps = [this](QToolButton *button, const QString &topic) {
        connect(button, &QToolButton::clicked, this,
            platform::guarded(m_ui, [this, topic] { ShowHelpTopic(topic); }));
    };
    helps(m_form->SpeedButton8, QStringLiteral("\\help\\НДОП.DCL"));
    helps(m_form->SpeedButton1, QStringLiteral("\\help\\Дата документа.DCL"));
    connect(m_form->actionClearTax, &QAction::triggered, this, &TForm2::ClearTaxFields);
    connect(m_form->actionSettings, &QAction::triggered, this, [this] {
        if (m_settingsWindow)
            m_ui.showModal(&m_settingsWindow());
    });
}

TForm19 &TForm2::periodDialog()
{
    // Built on the first request and then reused. The help signal is connected only here, so
    // reopening the dialog adds no second connection.
    if (!m_periodDialog) {
        m_periodDialog = std::make_unique<TForm19>(m_ui, *m_form->Edit15, m_ws.startDate, this);
        connect(m_periodDialog.get(), &TForm19::helpRequested, this,
            platform::guarded(m_ui, this, &TForm2::ShowHelpTopic));
    }
    return *m_periodDialog;
}

void TForm2::ClearTaxFields()
{
    // Clearing a tracked field that held text emits textChanged, which marks the document as
    // changed; an already empty field emits nothing.
    for (QLineEdit *field : { m_form->Edit26, m_form->Edit22, m_form->Edit16, m_form->Edit21, m_form->Edit15,
             m_form->Edit23, m_form->Edit24, m_form->Edit25 })
        field->clear();
}

void TForm2::ShowHelpTopic(const QString &topic)
{
    if (!m_helpViewer)
        return;
    m_helpViewer->loadTopic(m_ws.programDir.file(topic));
    // Keeps the editor's x and sets its y to the viewer's height: a height of 300 puts the editor
    // at y 300.
    move(x(), m_helpViewer->windowHeight());
    m_helpViewer->showTopic();
}

void TForm2::LayoutTaxRow()
{
    const std::pair<QLabel *, QLineEdit *> captions[] = { { m_form->captionEdit22, m_form->Edit22 },
        { m_form->captionEdit16, m_form->Edit16 }, { m_form->captionEdit21, m_form->Edit21 },
        { m_form->captionEdit15, m_form->Edit15 }, { m_form->captionEdit23, m_form->Edit23 },
        { m_form->captionEdit24, m_form->Edit24 }, { m_form->captionEdit25, m_form->Edit25 } };
    QWidget *bar = m_form->taxBar;
    // The bar places its edits and buttons only once it is laid out.
    bar->layout()->activate();
    // mapTo() gives the edit's left edge in the group box's coordinates, since the edit's own x is
    // relative to its parent. Each caption keeps its y.
    for (const auto &[caption, edit] : captions)
        caption->move(edit->mapTo(m_form->GroupBox6, QPoint(0, 0)).x(), caption->y());
    // QRect::right() is x + width - 1, hence the 1: an edit at 600, 100 wide, ends at 700, and a
    // 20 wide button makes the bar 720 and the group box 725.
    bar->resize(m_form->Edit25->geometry().right() + 1 + m_form->SpeedButton2->width(), bar->height());
    m_form->GroupBox6->resize(bar->width() + 5, m_form->GroupBox6->height());
}

} // namespace editor
