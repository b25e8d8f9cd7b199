// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's menus and tool bar.
#include "designerwindow.h"

#include "formcanvas.h"
#include "objectedits.h"

#include "platform/guard.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace designer {
namespace {

// Fills the window's menus and two tool bars and connects the commands. A menu command runs from
// its QAction through platform::guarded to a method of the window, while undo and redo go straight
// to the document's undo stack, whose signals come back to enable and rename them. The tool bar
// reuses the menu's QAction objects, so both places share one state. The zoom and grid boxes act
// on the canvas directly, so m_canvas must exist before makeActions() is called.
constexpr double kScreenUnitsAt100 = 96.0 / 25.4 / 3; // pixels per form unit at true size on a 96 dpi screen

// An undo or redo action: its tool button keeps its caption, the menu and the tooltip name the edit.
QAction *historyAction(
    QObject *parent, const QString &caption, const QIcon &icon, const QList<QKeySequence> &keys)
{
    // The icon text is set explicitly because nameHistoryAction() uses it as the fixed base of the
    // caption. Otherwise QAction would derive it from the text, and each renaming would add to the
    // one before. The action starts disabled, as the stack signals only changes.
    auto *action = new QAction(icon, caption, parent);
    action->setIconText(caption);
    action->setShortcuts(keys);
    action->setEnabled(false);
    return action;
}

// Rebuilds the whole text from the fixed caption, so an earlier edit's name does not linger. With
// no edit to name, the caption stands alone, without a trailing space.
void nameHistoryAction(QAction *action, const QString &edit)
{
    action->setText(edit.isEmpty() ? action->iconText() : action->iconText() + u' ' + edit);
}

} // namespace

void DesignerWindow::makeActions()
{
    QMenu *file = menuBar()->addMenu(tr("&Файл"));
    QMenu *edit = menuBar()->addMenu(tr("&Правка"));
    QMenu *insertMenu = menuBar()->addMenu(tr("&Вставка"));
    QMenu *arrange = menuBar()->addMenu(tr("&Выравнивание"));
    QToolBar *bar = addToolBar(tr("Панель инструментов"));
    // QMainWindow tells tool bars apart by object name when it saves and restores their layout, so
    // the name should stay unique and unchanged.
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Theme icons where the desktop has them; the style's own for the commands that have one.
    const auto add = [this](QMenu *menu, const QString &text, QKeySequence key, auto handler,
                         const QString &icon = {}, const QIcon &fallback = {}) {
        // The menu becomes the action's owner. The fallback is used when the theme lacks the icon;
        // with neither, the action shows text only.
        QAction *action = menu->addAction(QIcon::fromTheme(icon, fallback), text);
        // An empty key sequence leaves the command without a shortcut.
        action->setShortcut(key);
        // Wrapping the handler in std::function gives the different lambdas one type for
        // guarded(). With this as context, the connection ends with the window.
        connect(action, &QAction::triggered, this, platform::guarded(m_ui, std::function<void()>(handler)));
        return action;
    };
    // Kept in a variable, unlike commands that appear only in the menu, because the tool bar takes
    // the same action below.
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
    QAction *preview = add(
        file, tr("Просмотр с данными документа..."), QKeySequence(Qt::CTRL | Qt::Key_L),
        [this] { showDocumentPreview(); }, QStringLiteral("document-print-preview"));
    file->addSeparator();
    // close() sends the window a close event, so leaving by the menu takes the same path as the
    // window's close button.
    add(
        file, tr("Выход"), QKeySequence::Quit, [this] { close(); }, QStringLiteral("application-exit"));

    QUndoStack &stack = m_document.undoStack();
    QAction *undo = historyAction(this, tr("Отменить"),
        QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)),
        { QKeySequence(Qt::CTRL | Qt::Key_Z) });
    // Both shortcuts trigger redo; setShortcuts() takes the whole list, where the add helper sets
    // one key.
    QAction *redo = historyAction(this, tr("Повторить"),
        QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward)),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
    // The stack decides when the actions are available, so no command has to update them after an
    // edit.
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, undo,
        [undo](const QString &text) { nameHistoryAction(undo, text); });
    connect(&stack, &QUndoStack::redoTextChanged, redo,
        [redo](const QString &text) { nameHistoryAction(redo, text); });
    // Kept in a member so that the pair can be reached after this method returns; undo comes
    // first, and the menu shows them in that order.
    m_historyActions = { undo, redo };
    edit->addActions(m_historyActions);
    edit->addSeparator();
    add(
        edit, tr("Копировать"), QKeySequence::Copy, [this] { copySelection(); }, QStringLiteral("edit-copy"));
    add(
        edit, tr("Вставить"), QKeySequence::Paste, [this] { paste(); }, QStringLiteral("edit-paste"));
    QAction *duplicate = add(
        edit, tr("Дублировать"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { duplicateSelection(); },
        QStringLiteral("edit-copy"));
    QAction *remove = add(
        edit, tr("Удалить"), QKeySequence::Delete, [this] { deleteSelection(); },
        QStringLiteral("edit-delete"), style()->standardIcon(QStyle::SP_TrashIcon));

    // insert() takes the kind as a number, hence the cast from NewKind; the align() commands below
    // do the same with Edge.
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
    arrange->addSeparator();
    QAction *front = add(
        arrange, tr("На передний план"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
        [this] { restack(Stacking::Front); }, QStringLiteral("go-top"));
    QAction *back = add(
        arrange, tr("На задний план"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
        [this] { restack(Stacking::Back); }, QStringLiteral("go-bottom"));

    // Tool buttons show the icon text, so this shortens the button while the menu keeps the full
    // wording.
    preview->setIconText(tr("Просмотр"));
    bar->addActions({ open, save, preview });
    bar->addSeparator();
    bar->addActions({ undo, redo });
    bar->addSeparator();
    bar->addActions({ text, picture, duplicate, remove, front, back });
    // The view's settings on a bar of their own, so that they stay in reach on a narrow screen.
    QToolBar *view = addToolBar(tr("Вид"));
    view->setObjectName(QStringLiteral("ViewBar"));
    // Each entry carries its scale in pixels per form unit as item data, so the handler needs no
    // parsing of the label. 100 % is about 1.26 pixels per unit and 200 % about 2.52.
    auto *zoom = new QComboBox(view);
    zoom->setObjectName(QStringLiteral("Zoom"));
    zoom->setToolTip(tr("Масштаб"));
    for (int percent : { 50, 75, 100, 125, 150, 200, 300 })
        zoom->addItem(QStringLiteral("%1 %").arg(percent), percent * kScreenUnitsAt100 / 100);
    // Index 2 is the 100 % entry, so a new percentage placed before it would shift the default.
    // The signal is not connected yet, which is why the next line passes the zoom to the canvas
    // itself.
    zoom->setCurrentIndex(2);
    m_canvas->setZoom(zoom->currentData().toDouble());
    connect(zoom, &QComboBox::currentIndexChanged, this,
        [this, zoom] { m_canvas->setZoom(zoom->currentData().toDouble()); });
    view->addWidget(zoom);
    // The snap grid, in form units: three to a millimetre.
    auto *grid = new QComboBox(view);
    // The data is the grid step in form units: 1, 2 and 5 mm become 3, 6 and 15, and 0 stands for
    // no grid. The first entry is current from the start, and setGrid() is called only on a later
    // change, so the canvas has to begin without a grid to agree with the box.
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setToolTip(tr("Привязка к сетке"));
    grid->addItem(tr("Без сетки"), 0);
    for (int mm : { 1, 2, 5 })
        grid->addItem(tr("Сетка %1 мм").arg(mm), mm * 3);
    // Connected after the box is filled, because adding the first item already changes the current
    // index.
    connect(grid, &QComboBox::currentIndexChanged, this,
        [this, grid] { m_canvas->setGrid(grid->currentData().toInt()); });
    view->addWidget(grid);
}

} // namespace designer
