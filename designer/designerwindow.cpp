// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's main window: opening, saving, the menus and the links between its parts.
#include "designerwindow.h"

#include "formcanvas.h"
#include "objectedits.h"
#include "objectpanel.h"

#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/programdir.h"
#include "platform/ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace designer {
namespace {

const QString kFormFile = QStringLiteral("Платежка.frd");
const QString kProgramCopy = QStringLiteral("temp.tmp");
const QString kFormFilter = QStringLiteral("Печатные формы|*.frd|Все файлы|*.*");
constexpr double kScreenUnitsAt100 = 96.0 / 25.4 / 3; // pixels per form unit at true size on a 96 dpi screen
const QPoint kNewObjectOffset { 15, 15 }; // five millimetres

} // namespace

DesignerWindow::DesignerWindow(const platform::Ui &ui, const QString &programDir, QWidget *parent)
    : QMainWindow(parent), m_ui(ui), m_programDir(programDir), m_document(this)
{
    setObjectName(QStringLiteral("DesignerWindow"));
    m_canvas = new FormCanvas(m_document, programDir, this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_canvas);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll);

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

    makeActions();
    connect(&m_document, &FormDocument::objectsChanged, this, [this] {
        refreshList();
        showCurrent();
    });
    connect(&m_document, &FormDocument::pathChanged, this, &DesignerWindow::updateTitle);
    connect(&m_document.undoStack(), &QUndoStack::cleanChanged, this, &DesignerWindow::updateTitle);
    connect(m_canvas, &FormCanvas::selectionChanged, this, &DesignerWindow::canvasSelectionChanged);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &DesignerWindow::listSelectionChanged);
    connect(m_panel, &ObjectPanel::edited, this,
        [this](const QString &text, const DesignObject &changed, int mergeId) {
            if (!m_canvas->selection().isEmpty())
                m_document.edit(text, { m_canvas->selection().first() }, { changed }, mergeId);
        });
    connect(
        m_panel, &ObjectPanel::rectEdited, this, [this](const QString &text, const QRect &rect, int mergeId) {
            if (const QList<qsizetype> &selection = m_canvas->selection(); !selection.isEmpty())
                m_document.edit(text, { selection.first() },
                    { withRect(m_document.objects(), selection.first(), rect) }, mergeId);
        });
    updateTitle();
}

void DesignerWindow::makeActions()
{
    QMenu *file = menuBar()->addMenu(tr("&Файл"));
    QMenu *edit = menuBar()->addMenu(tr("&Правка"));
    QMenu *insertMenu = menuBar()->addMenu(tr("&Вставка"));
    QMenu *arrange = menuBar()->addMenu(tr("&Выравнивание"));
    QToolBar *bar = addToolBar(tr("Панель инструментов"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Theme icons where the desktop has them; the style's own for the commands that have one.
    const auto add = [this](QMenu *menu, const QString &text, QKeySequence key, auto handler,
                         const QString &icon = {}, const QIcon &fallback = {}) {
        QAction *action = menu->addAction(QIcon::fromTheme(icon, fallback), text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, platform::guarded(m_ui, std::function<void()>(handler)));
        return action;
    };
    QAction *open = add(
        file, tr("Открыть..."), QKeySequence::Open, [this] { askOpen(); }, QStringLiteral("document-open"),
        style()->standardIcon(QStyle::SP_DialogOpenButton));
    QAction *save = add(
        file, tr("Сохранить"), QKeySequence::Save, [this] { saveForm(); }, QStringLiteral("document-save"),
        style()->standardIcon(QStyle::SP_DialogSaveButton));
    add(
        file, tr("Сохранить как..."), QKeySequence::SaveAs, [this] { saveFormAs(); },
        QStringLiteral("document-save-as"));
    file->addSeparator();
    add(
        file, tr("Выход"), QKeySequence::Quit, [this] { close(); }, QStringLiteral("application-exit"));

    QAction *undo = m_document.undoStack().createUndoAction(this, tr("Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    QAction *redo = m_document.undoStack().createRedoAction(this, tr("Повторить"));
    redo->setShortcut(QKeySequence::Redo);
    redo->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward)));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction *duplicate = add(
        edit, tr("Дублировать"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { duplicateSelection(); },
        QStringLiteral("edit-copy"));
    QAction *remove = add(
        edit, tr("Удалить"), QKeySequence::Delete, [this] { deleteSelection(); },
        QStringLiteral("edit-delete"), style()->standardIcon(QStyle::SP_TrashIcon));

    QAction *text = add(
        insertMenu, tr("Текст"), QKeySequence(Qt::CTRL | Qt::Key_T), [this] { insert(int(NewKind::Text)); },
        QStringLiteral("insert-text"));
    QAction *picture = add(
        insertMenu, tr("Рисунок..."), QKeySequence(), [this] { insert(int(NewKind::Picture)); },
        QStringLiteral("insert-image"));
    add(
        insertMenu, tr("Таблица"), QKeySequence(), [this] { insert(int(NewKind::Table)); },
        QStringLiteral("insert-table"));

    add(
        arrange, tr("По левому краю"), QKeySequence(), [this] { align(int(Edge::Left)); },
        QStringLiteral("align-horizontal-left"));
    add(
        arrange, tr("По правому краю"), QKeySequence(), [this] { align(int(Edge::Right)); },
        QStringLiteral("align-horizontal-right"));
    add(
        arrange, tr("По верхнему краю"), QKeySequence(), [this] { align(int(Edge::Top)); },
        QStringLiteral("align-vertical-top"));
    add(
        arrange, tr("По нижнему краю"), QKeySequence(), [this] { align(int(Edge::Bottom)); },
        QStringLiteral("align-vertical-bottom"));

    bar->addActions({ open, save });
    bar->addSeparator();
    bar->addActions({ undo, redo });
    bar->addSeparator();
    bar->addActions({ text, picture, duplicate, remove });
    bar->addSeparator();
    auto *zoom = new QComboBox(bar);
    zoom->setObjectName(QStringLiteral("Zoom"));
    zoom->setToolTip(tr("Масштаб"));
    for (int percent : { 50, 75, 100, 125, 150, 200, 300 })
        zoom->addItem(QStringLiteral("%1 %").arg(percent), percent * kScreenUnitsAt100 / 100);
    zoom->setCurrentIndex(2);
    m_canvas->setZoom(zoom->currentData().toDouble());
    connect(zoom, &QComboBox::currentIndexChanged, this,
        [this, zoom] { m_canvas->setZoom(zoom->currentData().toDouble()); });
    bar->addWidget(zoom);
}

void DesignerWindow::openStartForm()
{
    const QString copy = platform::ProgramDir(m_programDir).file(kProgramCopy);
    openForm(QFileInfo(copy).isFile() ? copy : platform::ProgramDir(m_programDir).file(kFormFile));
}

void DesignerWindow::openForm(const QString &path)
{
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

bool DesignerWindow::saveTo(const QString &path)
{
    if (m_document.path().isEmpty())
        return false; // no form was opened: there is nothing to write over the form file
    const QString problem = m_document.saveProblem();
    if (!problem.isEmpty()) {
        m_ui.messageBox(problem, tr("Форма не сохранена"), platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    return platform::runGuarded(m_ui, [&] { m_document.save(path); });
}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    if (m_document.isModified()) {
        const int answer = m_ui.messageBox(tr("Сохранить изменения в форме?"), QString(),
            platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (answer == platform::mrCancel || (answer == platform::mrYes && !saveForm())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void DesignerWindow::refreshList()
{
    m_syncing = true;
    const DesignObjects &objects = m_document.objects();
    while (m_list->topLevelItemCount() > objects.size())
        delete m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(int(i));
        if (!item)
            item = new QTreeWidgetItem(m_list);
        const printform::Tobects &o = objects.at(i).object;
        item->setText(0, o.Name);
        item->setText(1, o.Kind);
        item->setText(2, objectProperty(o, kAliasProperty));
    }
    m_syncing = false;
    canvasSelectionChanged();
}

void DesignerWindow::listSelectionChanged()
{
    if (m_syncing)
        return;
    QList<qsizetype> selection;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->isSelected())
            selection.append(i);
    }
    m_syncing = true;
    m_canvas->setSelection(selection);
    m_syncing = false;
    showCurrent();
}

void DesignerWindow::canvasSelectionChanged()
{
    if (!m_syncing) {
        m_syncing = true;
        m_list->clearSelection();
        for (qsizetype i : m_canvas->selection()) {
            if (QTreeWidgetItem *item = m_list->topLevelItem(int(i))) {
                item->setSelected(true);
                m_list->scrollToItem(item);
            }
        }
        m_syncing = false;
    }
    showCurrent();
}

void DesignerWindow::showCurrent()
{
    const QList<qsizetype> &selection = m_canvas->selection();
    if (selection.isEmpty())
        m_panel->showObject(nullptr);
    else
        m_panel->showObject(
            &m_document.objects().at(selection.first()), formRect(m_document.objects(), selection.first()));
}

void DesignerWindow::insert(int kind)
{
    QString text = tr("Текст");
    if (NewKind(kind) == NewKind::Picture) {
        const QString path = m_ui.dialogs().openFile({ tr("Рисунок"),
            tr("Рисунки|*.bmp;*.jpg;*.jpeg;*.ico;*.wmf;*.emf|Все файлы|*.*"), m_programDir, QString() });
        if (path.isEmpty())
            return;
        // A picture in the program folder is named relative to it, so the folder may move.
        const QString relative = QDir(m_programDir).relativeFilePath(path);
        text = relative.startsWith(QLatin1String("..")) ? path : relative;
    } else if (NewKind(kind) == NewKind::Table) {
        text.clear();
    }
    const QList<qsizetype> &selection = m_canvas->selection();
    const QPoint at = selection.isEmpty()
        ? QPoint(60, 30)
        : formRect(m_document.objects(), selection.first()).topLeft() + kNewObjectOffset;
    DesignObjects objects = m_document.objects();
    objects.append(newObject(objects, NewKind(kind), at, text));
    m_document.replaceAll(tr("новый объект"), objects);
    m_canvas->setSelection({ m_document.objects().size() - 1 });
}

void DesignerWindow::deleteSelection()
{
    if (m_canvas->selection().isEmpty())
        return;
    const DesignObjects rest = withoutObjects(m_document.objects(), m_canvas->selection());
    m_canvas->setSelection({});
    m_document.replaceAll(tr("удаление"), rest);
}

void DesignerWindow::duplicateSelection()
{
    const QList<qsizetype> selection = m_canvas->selection();
    if (selection.isEmpty())
        return;
    const qsizetype first = m_document.objects().size();
    m_document.replaceAll(tr("дублирование"),
        m_document.objects() + duplicates(m_document.objects(), selection, kNewObjectOffset));
    QList<qsizetype> copies;
    for (qsizetype i = first; i < m_document.objects().size(); ++i)
        copies.append(i);
    m_canvas->setSelection(copies);
}

void DesignerWindow::align(int edge)
{
    const QList<qsizetype> &selection = m_canvas->selection();
    if (selection.size() > 1)
        m_document.edit(
            tr("выравнивание"), selection.sliced(1), aligned(m_document.objects(), selection, Edge(edge)));
}

void DesignerWindow::updateTitle()
{
    const QString name = m_document.path().isEmpty() ? kFormFile : QFileInfo(m_document.path()).fileName();
    setWindowTitle(tr("Редактор форм — %1[*]").arg(name));
    setWindowModified(m_document.isModified());
}

} // namespace designer
