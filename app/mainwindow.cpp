// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's creation, activation, painting and closing.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "app/core/programoptions.h"
#include "app/core/registerview.h"
#include "auxiliary/firststartguide.h"
#include "gridtable/gridtablefile.h"
#include "platform/filecopy.h"
#include "platform/guard.h"
#include "platform/runtimeerror.h"
#include "platform/setaside.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QWindow>

#include <utility>

namespace app {
namespace {

// Only focus coming back from another window of the program (a dialog or form) activates the main
// window: not from another program (no active window), nor from a message box, the error box of
// the handler guard included, nor from a window that stands beside it without taking the focus
// (the first-start guide).
bool handsBackAnActivation(const QWidget *window)
{
    return window != nullptr && !qobject_cast<const QMessageBox *>(window)
        && !window->testAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace

TForm1::TForm1(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent)
    : QMainWindow(parent), m_ws(ws), m_ui(ui), m_windows(windows), m_form(std::make_unique<::Ui::TForm1>()),
      m_books(ws.programDir), m_setyp(ws.programDir.file(QStringLiteral("setyp.ini"))),
      m_registerAhead(ws.programDir)
{
    m_form->setupUi(this);
    m_ws.settings.paymentQr = readPaymentQrOption(ws.programDir);
    m_form->StatusBar1->addPermanentWidget(
        new QLabel(QStringLiteral("Пользователь "), m_form->StatusBar1), 1);
    m_selectionSummary = new QLabel(m_form->StatusBar1);
    m_selectionSummary->setObjectName(QStringLiteral("SelectionSummary"));
    m_form->StatusBar1->addPermanentWidget(m_selectionSummary);
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    for (QAction *item : { m_form->N60, m_form->N61, m_form->actionPopupUndoDelete, m_form->N62, m_form->N63,
             m_form->N66, m_form->N67, m_form->N68 }) {
        // The main menu holds the same keys; these show them while the menu is open.
        item->setShortcutContext(Qt::WidgetShortcut);
        m_popup->addAction(item);
    }
    m_form->StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_form->StringGrid2, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { m_popup->popup(m_form->StringGrid2->viewport()->mapToGlobal(at)); });
    connectRegisterActions();
    connectBookActions();
    connectViewToggles();
    connectDatabaseMenu();
    connectHelpActions();
    connectReportActions();
    connectPrintActions();
    connectSearchAndSettings();
    applyIcons();
    addBankExchangeCommands();
    // The focus may pass through the first-start guide on its way from this window to another one
    // (Wine hands it first to the topmost window): the window it reaches counts.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        const QWidget *active = QApplication::activeWindow();
        if (active != this && handsBackAnActivation(active))
            m_leftForProgramWindow = true;
    });
}

TForm1::~TForm1() = default;

void TForm1::setTemplateBoxPath(const QString &path)
{
    m_templateBoxPath = path;
    if (m_templateBox)
        m_templateBox->setText(path);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        m_leftForProgramWindow = handsBackAnActivation(QApplication::activeWindow());
    } else if (event->type() == QEvent::WindowActivate && std::exchange(m_leftForProgramWindow, false)) {
        platform::runGuarded(m_ui, [this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TForm1::FormActivate()
{
    m_similarMode = false;
    m_ws.loadPrintForm();
    setTemplateBoxPath(m_windows.bookDialogTemplatePath());
    refillBooksIfChanged();
    if (m_form->RxTextListBox1->count() > 0)
        m_form->RxTextListBox1->setCurrentRow(0);
    const bool first = m_firstActivation;
    reportSharedFilesHeldElsewhere();
    if (first)
        firstActivation();
    QStringList aliases;
    for (const printform::Tar &block : m_ws.printForm.blocks())
        aliases.append(block.Alias);
    // The names of the new-year transition stand through the activation its dialog causes.
    const bool renamed = !std::exchange(m_keepColumnNames, false) && nameColumns(m_ws.registerTable, aliases);
    const int editorRow = m_ws.registerRow;
    // After an action that rebuilt the view as its window closed (the editor, a dialog), the
    // activation that follows would only build the same view again.
    if (first || renamed || !viewShowsRegister())
        RebuildView();
    // The window system may deliver a late activation (after a dialog) while the editor is open: that
    // view comes before the editor's save, so the editor's close builds it again. The editor saves
    // into its row still, though the view (without a new document's empty row) marks another.
    if (m_windows.editorVisible()) {
        m_viewCurrent = false;
        m_ws.registerRow = editorRow;
    }
    // Once the register is shown, so that the texts can keep clear of its first row.
    if (first)
        showPromotion();
}

void TForm1::firstActivation()
{
    // The register read ahead serves this activation's opening of the book alone.
    const auto dropReadAhead = qScopeGuard([this] { m_registerAhead.drop(); });
    const QString fieldsPath = m_ws.programDir.file(QStringLiteral("settebl.ini"));
    platform::readOrSetAside(
        fieldsPath, QStringLiteral("settebl.ini"), [&] { m_viewFields = readViewFields(fieldsPath); });
    m_windows.showViewFields(m_viewFields);
    workspace::Settings settings = m_setyp.read([this](const QString &book) {
        // A retry keeps the register it has read, or the book the user has opened since, and the
        // documents added to it.
        if (m_registerRead || !m_currentBook.isEmpty())
            return;
        if (!book.isEmpty() && isSafeBookName(book) && m_books.hasRegister(book)) {
            try {
                openBook(book);
            } catch (const platform::RuntimeError &) {
                // A damaged register is current as far as it was read; a retry must not read it again.
                m_registerRead = m_currentBook == book;
                throw;
            }
        } else {
            gridtable::readGridTable(m_ws.registerTable, m_books.emptyRegisterPath(), m_ws.programDir);
            m_windows.form12().show();
        }
        m_registerRead = true;
    });
    settings.webAddress = m_ws.settings.webAddress;
    settings.supportAddress = m_ws.settings.supportAddress;
    settings.paymentQr = m_ws.settings.paymentQr;
    m_ws.settings = settings;
    m_windows.applyEditorColour(m_ws.settings.editorColour);
    m_windows.loadSettingsWindow();
    selectCurrentBookInPanel();
    m_firstActivation = false;
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    const workspace::EditorFlags &flags = m_ws.editorFlags;
    if (m_requestsQueued || !(flags.newDocumentRequest || flags.similarDocumentRequest))
        return;
    // The action opens the modal editor, which must not happen inside a paint event.
    m_requestsQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_requestsQueued = false;
            platform::runGuarded(m_ui, [this] { FormPaintRequests(); });
        },
        Qt::QueuedConnection);
}

void TForm1::FormPaintRequests()
{
    if (m_windows.editorVisible())
        return;
    if (m_ws.editorFlags.newDocumentRequest)
        AddDocument();
    if (m_ws.editorFlags.similarDocumentRequest)
        CreateSimilar();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TForm1::FormClose()
{
    hide();
    saveReferenceDatabases();
    platform::runGuarded(m_ui, [this] { m_setyp.write(m_currentBook, m_ws.settings, !m_firstActivation); });
    if (m_currentBook.isEmpty() || m_bookHold.readOnly())
        return;
    const bool written = platform::runGuarded(m_ui, [this] { writeRegister(); });
    platform::runGuarded(m_ui, [this, written] {
        // The copy is the file just written; when that write failed, the register itself is written.
        const QString copy = m_books.registerCopyPath(m_currentBook);
        if (written)
            platform::copyFile(m_books.registerPath(m_currentBook), copy);
        else
            gridtable::writeGridTable(m_ws.registerTable, copy);
    });
    m_bookHold.release();
}

} // namespace app
