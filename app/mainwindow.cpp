// The main window's creation, activation, painting and closing.
#include "mainwindow.h"

#include "bookdialog.h"
#include "fielddialog.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "app/core/registerview.h"
#include "app/core/setypfile.h"
#include "workspace/workspace.h"
#include "gridtable/gridtablefile.h"
#include "editor/editorwindow.h"
#include "platform/guard.h"
#include "platform/ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>

namespace app {

TForm1::TForm1(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent)
    : QMainWindow(parent), m_ws(ws), m_ui(ui), m_windows(windows), m_form(std::make_unique<::Ui::TForm1>()),
      m_books(ws.programDir)
{
    m_form->setupUi(this);
    m_form->StatusBar1->addPermanentWidget(new QLabel(QStringLiteral("Пользователь "), m_form->StatusBar1), 1);
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    for (QAction *item : {m_form->N60, m_form->N61, m_form->N62, m_form->N63, m_form->N66, m_form->N67, m_form->N68}) {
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
    applyIcons();
    showPromotion();
}

TForm1::~TForm1() = default;

QString TForm1::templateBoxPath() const
{
    return m_form->Edit1->text();
}

void TForm1::setTemplateBoxPath(const QString &path)
{
    m_form->Edit1->setText(path);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        // The window activated instead is known here; none means another program took the focus.
        m_leftForOtherProgram = QApplication::activeWindow() == nullptr;
    } else if (event->type() == QEvent::WindowActivate) {
        // Only focus coming back from a window of the program activates the main window; the
        // error box of a failed activation hands the focus back, and that is no new activation.
        if (m_leftForOtherProgram || m_skipNextActivation)
            m_skipNextActivation = false;
        else
            m_skipNextActivation = !platform::runGuarded(m_ui, [this] { FormActivate(); });
        m_leftForOtherProgram = false;
    }
    return QMainWindow::event(event);
}

void TForm1::FormActivate()
{
    m_similarMode = false;
    m_ws.printForm.LoadPrintForm(m_ws.printFormPath());
    setTemplateBoxPath(m_windows.form8().templatePath());
    RefillBooks();
    if (m_form->RxTextListBox1->count() > 0)
        m_form->RxTextListBox1->setCurrentRow(0);
    if (m_firstActivation)
        firstActivation();
    QStringList aliases;
    for (const printform::Tar &block : m_ws.printForm.blocks())
        aliases.append(block.Alias);
    nameColumns(m_ws.registerTable, aliases);
    RebuildView();
}

void TForm1::firstActivation()
{
    m_viewFields = readViewFields(m_ws.programDir.file(QStringLiteral("settebl.ini")));
    m_windows.form15().setFields(&m_viewFields);
    // The whole file is read before any of it is used, so a malformed file changes nothing.
    const SetypContent setyp = readSetyp(m_ws.programDir.file(QStringLiteral("setyp.ini")));
    const QString &book = setyp.bookName;
    m_currentBook = !book.isEmpty() && isSafeBookName(book) && m_books.hasRegister(book) ? book : QString();
    if (m_currentBook.isEmpty())
        gridtable::readGridTable(m_ws.registerTable, m_books.emptyRegisterPath(), m_ws.programDir);
    else
        openCurrentBook();
    workspace::Settings settings = setyp.settings;
    settings.webAddress = m_ws.settings.webAddress;
    settings.supportAddress = m_ws.settings.supportAddress;
    m_ws.settings = settings;
    m_windows.form2().applyEditorColour(m_ws.settings.editorColour);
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
    if (m_windows.form2().isVisible())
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
    platform::runGuarded(m_ui, [this] {
        // Until a first activation has read setyp.ini, the settings in memory are defaults: writing
        // them would replace the user's book and fonts.
        const QString setyp = m_ws.programDir.file(QStringLiteral("setyp.ini"));
        if (!m_firstActivation || !QFileInfo::exists(setyp))
            writeSetyp(setyp, m_currentBook, m_ws.settings);
    });
    if (m_currentBook.isEmpty())
        return;
    platform::runGuarded(m_ui, [this] { writeRegister(); });
    platform::runGuarded(m_ui, [this] {
        gridtable::writeGridTable(m_ws.registerTable, m_books.registerCopyPath(m_currentBook));
    });
}

} // namespace app
