// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's main window: opening, saving, and the links between the page, the list and the panel.
#include "designerwindow.h"

#include "formcanvas.h"
#include "objectedits.h"
#include "objectpanel.h"
#include "objectplacement.h"
#include "savemessages.h"

#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"
#include "platform/ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>

namespace designer {
namespace {

const QString kFormFile = QStringLiteral("Платежка.frd");
const QString kProgramCopy = QStringLiteral("temp.tmp");
const QString kFormFilter = QStringLiteral("Печатные формы|*.frd|Все файлы|*.*");
constexpr int kFollowMargin = 16; // screen pixels kept around an object the view follows
// Names the sheet warning lists before it only counts the rest.
constexpr int kNamedOffSheet = 5;

} // namespace

DesignerWindow::DesignerWindow(const platform::Ui &ui, const QString &programDir, QWidget *parent)
    : QMainWindow(parent), m_ui(ui), m_programDir(programDir), m_document(this)
{
    setObjectName(QStringLiteral("DesignerWindow"));
    m_canvas = new FormCanvas(m_document, programDir, this);
    m_scroll = new QScrollArea(this);
    // The canvas keeps its own size here, because the scroll area is not made resizable. The
    // panel's scroll area below is, so the panel follows the width of its dock.
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(m_scroll);

    m_list = new QTreeWidget(this);
    m_list->setHeaderLabels({ tr("Имя"), tr("Вид"), tr("Псевдоним") });
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *listDock = new QDockWidget(tr("Объекты"), this);
    listDock->setObjectName(QStringLiteral("ObjectsDock"));
    listDock->setWidget(m_list);
    addDockWidget(Qt::LeftDockWidgetArea, listDock);

    m_panel = new ObjectPanel(ui, this);
    auto *panelScroll = new QScrollArea(this);
    panelScroll->setWidget(m_panel);
    panelScroll->setWidgetResizable(true);
    auto *panelDock = new QDockWidget(tr("Свойства объекта"), this);
    panelDock->setObjectName(QStringLiteral("PropertiesDock"));
    panelDock->setWidget(panelScroll);
    addDockWidget(Qt::RightDockWidgetArea, panelDock);
    resizeDocks({ listDock, panelDock }, { 330, 400 }, Qt::Horizontal);

    m_sheetWarning = new QLabel(this);
    m_sheetWarning->setObjectName(QStringLiteral("SheetWarning"));
    m_sheetWarning->setStyleSheet(QStringLiteral("color: #b00000"));
    // An ordinary status bar widget is hidden while a temporary message, such as the one from
    // restack(), is shown. The printing note below is permanent and stays visible.
    statusBar()->addWidget(m_sheetWarning, 1);
    statusBar()->addPermanentWidget(
        new QLabel(tr("При печати программа берёт шрифты и толщину линий из своих настроек"), this));

    makeActions();
    // The list is rebuilt first, as its rows must match the objects again before a selection is
    // shown in it. Scrolling comes last, when the list and the panel are up to date.
    connect(&m_document, &FormDocument::objectsChanged, this, [this] {
        refreshList();
        showCurrent();
        showSheetWarning();
        followSelection();
    });
    connect(&m_document, &FormDocument::pathChanged, this, &DesignerWindow::updateTitle);
    connect(&m_document.undoStack(), &QUndoStack::cleanChanged, this, &DesignerWindow::updateTitle);
    connect(m_canvas, &FormCanvas::selectionChanged, this, &DesignerWindow::canvasSelectionChanged);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &DesignerWindow::listSelectionChanged);
    // The panel shows the first selected object, as showCurrent() picks it, so its edits go to
    // that one alone even when several are selected.
    connect(m_panel, &ObjectPanel::edited, this,
        [this](const QString &text, const DesignObject &changed, int mergeId) {
            if (!m_canvas->selection().isEmpty())
                m_document.edit(text, { m_canvas->selection().first() }, { changed }, mergeId);
        });
    // The panel is given a rectangle from formRect(), so an edited one goes back through
    // withRect(), which also works from the whole list and the index.
    connect(
        m_panel, &ObjectPanel::rectEdited, this, [this](const QString &text, const QRect &rect, int mergeId) {
            if (const QList<qsizetype> &selection = m_canvas->selection(); !selection.isEmpty())
                m_document.edit(text, { selection.first() },
                    { withRect(m_document.objects(), selection.first(), rect) }, mergeId);
        });
    // Undo and redo reach the form also from the panel's fields, which would take the keys for
    // their own text otherwise.
    qApp->installEventFilter(this);
    updateTitle();
}

void DesignerWindow::openStartForm()
{
    const QString copy = platform::ProgramDir(m_programDir).file(kProgramCopy);
    openForm(QFileInfo(copy).isFile() ? copy : platform::ProgramDir(m_programDir).file(kFormFile));
}

void DesignerWindow::openForm(const QString &path)
{
    // Loading comes first: if it throws, the selection is not touched and still fits the form on
    // the screen.
    platform::runGuarded(m_ui, [&] {
        m_document.load(path);
        m_canvas->setSelection({});
    });
}

void DesignerWindow::askOpen()
{
    const QString path
        = m_ui.dialogs().openFile({ tr("Открыть форму"), kFormFilter, m_programDir, QString() });
    if (!path.isEmpty())
        openForm(path);
}

// The target is the form file whichever file was opened: a form started from temp.tmp or chosen in
// askOpen() is written to "Платежка.frd" too. Only saveFormAs() can write elsewhere.
bool DesignerWindow::saveForm()
{
    return saveTo(platform::ProgramDir(m_programDir).file(kFormFile));
}

bool DesignerWindow::saveFormAs()
{
    const QString path
        = m_ui.dialogs().saveFile({ tr("Сохранить форму"), kFormFilter, m_programDir, kFormFile });
    return !path.isEmpty() && saveTo(path);
}

// The checks run from the strictest to the mildest: no form at all, a problem that forbids saving,
// then missing aliases, which the user may accept. Only after them is the file written. Callers
// rely on the result: closeEvent() keeps the window open on false.
bool DesignerWindow::saveTo(const QString &path)
{
    if (m_document.path().isEmpty())
        return false; // no form was opened: there is nothing to write over the form file
    const QString problem = m_document.saveProblem();
    if (!problem.isEmpty()) {
        m_ui.messageBox(problem, tr("Форма не сохранена"), platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    if (const QStringList missing = m_document.missingAliases(); !missing.isEmpty()) {
        const int answer = m_ui.messageBox(missingAliasesQuestion(missing), tr("Сохранение формы"),
            platform::Buttons::YesNoDefaultNo, platform::Icon::Warning);
        // Only a plain Yes goes on; No, the default answer, leaves the file as it was.
        if (answer != platform::mrYes)
            return false;
    }
    // A failed write is reported here and turned into false, so it neither leaves this method as
    // an exception nor lets the window close on unsaved work.
    try {
        m_document.save(path);
        return true;
    } catch (const platform::RuntimeError &error) {
        m_ui.messageBox(saveFailure(path, error.message()), tr("Форма не сохранена"), platform::Buttons::Ok,
            platform::Icon::Error);
        return false;
    }
}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    if (m_document.isModified()) {
        const int answer = m_ui.messageBox(tr("Сохранить изменения в форме?"), QString(),
            platform::Buttons::YesNoCancel, platform::Icon::Question);
        // The window stays open on Cancel, and also on Yes when the save did not happen, for
        // example when the user then declined to save with missing aliases. No closes it and drops
        // the changes.
        if (answer == platform::mrCancel || (answer == platform::mrYes && !saveForm())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// Installed on the application, so it sees the events of every object and must pass on quickly
// what is not its own. For Ctrl+Z in a field of the panel it runs twice: the ShortcutOverride is
// accepted without acting, then the KeyPress triggers the action. Returning true both times keeps
// the key from the field, whose own undo would otherwise run.
bool DesignerWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Keys typed in dialogs and other windows keep their usual meaning there.
    if (!widget || widget->window() != this)
        return false;
    // The cast holds because both event types let through above are delivered as QKeyEvent.
    const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
    for (QAction *action : std::as_const(m_historyActions)) {
        if (!action->shortcuts().contains(keys))
            continue;
        // The override is taken, so that the key press comes here instead of to the field.
        event->accept();
        if (press)
            action->trigger();
        return true;
    }
    return false;
}

void DesignerWindow::refreshList()
{
    // Built anew and repainted whole: with its layout pending after a removal the view repainted
    // only the row under the mouse, and showed stale names until it was scrolled.
    m_syncing = true;
    // Read before clear(), which loses the scroll position; without it the list would jump to the
    // top on each edit.
    const int scrolled = m_list->verticalScrollBar()->value();
    // Clearing also drops the list's selection. With m_syncing set, listSelectionChanged() ignores
    // that; otherwise it would empty the selection on the canvas.
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    for (const DesignObject &d : m_document.objects()) {
        const printform::Tobects &o = d.object;
        items.append(new QTreeWidgetItem({ o.Name, o.Kind, objectProperty(o, kAliasProperty) }));
    }
    // Rows go in the order of the objects, so a row number is an object's index. Both selection
    // handlers depend on this, so the list must not be sorted or filtered on its own.
    m_list->addTopLevelItems(items);
    m_list->verticalScrollBar()->setValue(scrolled);
    m_list->viewport()->update();
    // Lowered before the call below, which leaves the list alone while the flag is set and would
    // not mark the selected rows again.
    m_syncing = false;
    canvasSelectionChanged();
}

// The selection is gathered from top to bottom, not in the order of clicks: rows 5 and then 2 give
// 2, 5. Object 2 is then the first, the one the panel shows and align() takes as its reference.
void DesignerWindow::listSelectionChanged()
{
    if (m_syncing)
        return;
    QList<qsizetype> selection;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->isSelected())
            selection.append(i);
    }
    // The canvas reports its new selection back to canvasSelectionChanged(). The flag stops that
    // from rebuilding the list's selection while the user is working in it.
    m_syncing = true;
    m_canvas->setSelection(selection);
    m_syncing = false;
    showCurrent();
}

void DesignerWindow::canvasSelectionChanged()
{
    if (!m_syncing) {
        // The list signals while its rows are being changed one after another. Unguarded,
        // clearSelection() alone would send an empty selection to the canvas, in the middle of the
        // loop over that selection.
        m_syncing = true;
        m_list->clearSelection();
        for (qsizetype i : m_canvas->selection()) {
            // An index without a row yields null and is skipped.
            if (QTreeWidgetItem *item = m_list->topLevelItem(int(i))) {
                item->setSelected(true);
                m_list->scrollToItem(item);
            }
        }
        m_syncing = false;
    }
    showCurrent();
}

// The indexes in the selection must be valid for the current objects, as at() does not tolerate
// one past the end. Commands that remove or reorder objects therefore clear the selection before
// they replace the list.
void DesignerWindow::showCurrent()
{
    const QList<qsizetype> &selection = m_canvas->selection();
    if (selection.isEmpty())
        m_panel->showObject(nullptr);
    else
        m_panel->showObject(
            &m_document.objects().at(selection.first()), formRect(m_document.objects(), selection.first()));
}

// The view scrolls to the rectangle around all the selected objects, in canvas pixels.
// ensureVisible() takes a point and margins, so it gets the centre and half the size plus
// kFollowMargin: an object from 400 to 500 across has its centre near 450 and a margin of 50 + 16
// = 66, which brings about 384 to 516 into view. Without a selection nothing scrolls.
void DesignerWindow::followSelection()
{
    QRect shown;
    for (qsizetype i : m_canvas->selection())
        shown |= m_canvas->screenRect(formRect(m_document.objects(), i));
    if (!shown.isEmpty())
        m_scroll->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + kFollowMargin,
            shown.height() / 2 + kFollowMargin);
}

void DesignerWindow::showSheetWarning()
{
    QStringList names = objectsOffTheSheet(m_document.objects());
    // The full count is kept before the list is cut. Seven names give the first five in quotes and
    // then "и ещё 2", which is added after the quoting and so stays bare.
    const qsizetype count = names.size();
    for (QString &name : names)
        name = QStringLiteral("«%1»").arg(name);
    if (count > kNamedOffSheet)
        names = names.mid(0, kNamedOffSheet) << tr("и ещё %1").arg(count - kNamedOffSheet);
    m_sheetWarning->setText(count == 0
            ? QString()
            : tr("За краем листа А4, не напечатаются целиком: %1").arg(names.join(QStringLiteral(", "))));
}

void DesignerWindow::updateTitle()
{
    // Until a form is opened the title shows the name of the form file.
    const QString name = m_document.path().isEmpty() ? kFormFile : QFileInfo(m_document.path()).fileName();
    // Qt replaces [*] with the modified mark while setWindowModified() is on and removes it
    // otherwise, so it must stay in the title.
    setWindowTitle(tr("Редактор форм — %1[*]").arg(name));
    setWindowModified(m_document.isModified());
}

} // namespace designer
