// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window TForm2: construction, its commands, colour, fonts and template-edit mode.
#include "editorwindow.h"

#include "editorfields.h"
#include "requisitemarks.h"
#include "taxperioddialog.h"
#include "ui_editorwindow.h"
#include "vatdialog.h"

#include "platform/colors.h"
#include "platform/guard.h"
#include "workspace/workspace.h"

#include <QEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>

namespace editor {
namespace {

// Puts the editor window together and keeps its look in step with the settings and with
// template-edit mode. The constructor sets up the form, connects commands and reactions, and
// colours the window last. Later work hangs on events: a show or an activation applies the input
// font and lays out the tax row, and a show also checks the requisites and scrolls to the top.
// Template-edit mode swaps the tool bars, and Esc heeds the same flag.
constexpr int kNoteMilliseconds = 5000;

// The run time's date pattern ("dd.mm.yyyy", letters in any case) as a Qt display format.
QString qtDateFormat(const platform::Locale &locale)
{
    // Qt reads "mm" as minutes and "MM" as months, so the month letters must be capitals. Lowering
    // everything first lets "DD.MM.YYYY" and "dd.mm.yyyy" both end as "dd.MM.yyyy". A slash stands
    // for the locale's separator: with '.' there, "dd/mm/yyyy" gives the same result.
    QString format = locale.shortDateFormat.toLower();
    format.replace(u'm', u'M');
    format.replace(u'/', locale.dateSeparator);
    return format;
}

// Walks the menu depth first: an action that opens a submenu is listed itself, followed by the
// actions inside it.
void collectActions(const QMenu *menu, QList<QAction *> &actions)
{
    for (QAction *action : menu->actions()) {
        actions.append(action);
        if (action->menu())
            collectActions(action->menu(), actions);
    }
}

} // namespace

TForm2::TForm2(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent)
    : QMainWindow(parent), m_ws(ws), m_ui(ui), m_form(std::make_unique<::Ui::TForm2>())
{
    m_form->setupUi(this);
    // Fields works on the widgets that setupUi creates, so the form has to be set up first.
    m_fields = std::make_unique<Fields>(*m_form);
    m_form->DateTimePicker1->setDisplayFormat(qtDateFormat(ws.locale));
    m_form->DateTimePicker1->setDate(ws.startDate);
    // Only the menu bar's direct menus start the walk. Nested menus are reached through their
    // actions, so searching deeper here could list them twice.
    for (QMenu *menu : m_form->MainMenu1->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        collectActions(menu, m_menuActions);
    connectCommands();
    connectLookups();
    connectPrintCommands();
    connectFieldReactions();
    connectAmountReactions();
    createRequisiteMarks();
    connectTaxRow();
    applyEditorColour(ws.settings.editorColour);
}

// Defined here because the header only forward-declares types held by unique_ptr members, and
// deleting those needs the complete types.
TForm2::~TForm2() = default;

void TForm2::connectCommands()
{
    const auto on = [this](QAction *action, void (TForm2::*handler)()) {
        connect(action, &QAction::triggered, this, platform::guarded(m_ui, this, handler));
    };
    on(m_form->Button11, &TForm2::Button11Click);
    on(m_form->actionSave, &TForm2::Button11Click);
    on(m_form->Button12, &TForm2::Button12Click);
    on(m_form->Button6, &TForm2::Button12Click);
    on(m_form->Button18, &TForm2::Button18Click);
    on(m_form->actionSimilar, &TForm2::Button18Click);
    on(m_form->actionNew, &TForm2::NewClick);
    on(m_form->Button5, &TForm2::Button5Click);
    connect(m_form->Button17, &QAction::triggered, this, &QWidget::close);
    connect(m_form->actionExit, &QAction::triggered, this, &QWidget::close);
    // Esc is the close button's key, so it goes with the document tool bar.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (!m_templateEditMode)
            close();
    });
}

void TForm2::showNote(const QString &note)
{
    statusBar()->showMessage(note, kNoteMilliseconds);
}

void TForm2::setDocumentNumber(const QString &number)
{
    m_form->Edit1->setText(number);
}

void TForm2::setDocumentDate(const QDate &date)
{
    m_form->DateTimePicker1->setDate(date);
}

QDate TForm2::documentDate() const
{
    return m_form->DateTimePicker1->date();
}

void TForm2::applyEditorColour(qint32 windowsColour)
{
    const QColor colour = platform::colorFromWindows(windowsColour);
    for (QWidget *widget : std::initializer_list<QWidget *> { this, m_form->ScrollBox1->viewport(),
             m_form->page, m_form->ToolBar1, m_form->ToolBar2, m_form->ToolBar3 }) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        // Without auto-fill a plain child widget may not paint its background, and the new Window
        // colour would not show.
        widget->setAutoFillBackground(true);
    }
}

void TForm2::setTemplateEditMode(bool on)
{
    m_templateEditMode = on;
    m_form->ToolBar1->setVisible(!on);
    m_form->MainMenu1->setVisible(!on);
    // Hiding the menu bar does not disable its actions. A disabled action cannot be triggered by
    // its shortcut or from another widget that shows it.
    for (QAction *action : std::as_const(m_menuActions))
        action->setEnabled(!on);
    m_form->ToolBar3->setVisible(on);
}

// Every document opens with its number, date and amount in sight, wherever the last one was left.
void TForm2::showFromTheTop()
{
    m_form->ScrollBox1->verticalScrollBar()->setValue(0);
    m_form->ScrollBox1->horizontalScrollBar()->setValue(0);
    // Before the window is active this moves no focus, so no field is left (the amount's reaction).
    if (!isActiveWindow())
        m_form->Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm2::applyInputFont()
{
    const QList<workspace::Tpolefont> &fonts = m_ws.settings.fonts;
    // Entry 0 supplies both font and colour, but a list of fewer than two entries leaves the memos
    // as they are.
    if (fonts.size() < 2)
        return;
    const QColor colour = platform::colorFromWindows(fonts.at(0).color);
    for (platform::Memo *memo :
        { m_form->Memo1, m_form->Memo2, m_form->Memo3, m_form->Memo4, m_form->Memo5, m_form->Memo6 }) {
        memo->setFont(fonts.at(0).font);
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Text, colour);
        memo->setPalette(palette);
    }
}

bool TForm2::event(QEvent *event)
{
    // Activation counts as well as showing, so fonts changed in another window are picked up when
    // the user comes back to this one.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        applyInputFont();
        LayoutTaxRow();
    }
    if (event->type() == QEvent::Show) {
        m_requisiteMarks->check();
        showFromTheTop();
    }
    return QMainWindow::event(event);
}

} // namespace editor
