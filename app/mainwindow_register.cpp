// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's register actions: add, edit, similar, delete, removal from the view, sorts, fields.
#include "mainwindow.h"

#include "fielddialog.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "app/core/registerview.h"
#include "editor/editorwindow.h"
#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QActionGroup>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace app {

void TForm1::connectRegisterActions()
{
    const auto on = [this](QAction *item, void (TForm1::*handler)()) {
        connect(item, &QAction::triggered, this, platform::guarded(m_ui, this, handler));
    };
    const auto onButton = [this](QAbstractButton *button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, platform::guarded(m_ui, this, handler));
    };
    for (QAction *item : { m_form->N8, m_form->N60 })
        on(item, &TForm1::AddDocument);
    for (QAction *item : { m_form->N9, m_form->N61 })
        on(item, &TForm1::DeleteDocument);
    for (QAction *item : { m_form->actionUndoDelete, m_form->actionPopupUndoDelete })
        on(item, &TForm1::UndoDelete);
    addTemplateMenu(m_form->N7, m_form->N9);
    addTemplateMenu(m_popup, m_form->N61);
    for (QAction *item : { m_form->N10, m_form->N62 }) {
        // The keypad's Enter as well as Return.
        item->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
        on(item, &TForm1::EditDocument);
    }
    for (QAction *item : { m_form->N11, m_form->N63 })
        on(item, &TForm1::CreateSimilar);
    on(m_form->N33, &TForm1::FieldDialog);
    onButton(m_form->RxSpeedButton2, &TForm1::AddDocument);
    onButton(m_form->RxSpeedButton3, &TForm1::EditDocument);
    onButton(m_form->RxSpeedButton4, &TForm1::DeleteDocument);
    onButton(m_form->RxSpeedButton5, &TForm1::CreateSimilar);

    auto *sorts = new QActionGroup(this);
    const std::pair<QAction *, SortKey> sortItems[] = { { m_form->N18, SortKey::Number },
        { m_form->N19, SortKey::Date }, { m_form->N20, SortKey::Recipient }, { m_form->N21, SortKey::Tax } };
    for (const auto &[item, key] : sortItems) {
        sorts->addAction(item);
        connect(item, &QAction::triggered, this, [this, item, key] {
            // The radio mark moves only when the sort has run through.
            if (platform::runGuarded(m_ui, [this, key] { Sort(key); }))
                m_sortItem = item;
            for (QAction *other : item->actionGroup()->actions())
                other->setChecked(other == m_sortItem);
        });
    }
    sorts->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    connect(m_form->StringGrid2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &TForm1::showSelectionSummary);
    // Quick view follows every click on a row, also on the row already selected.
    for (const auto rowSignal :
        { &gridtable::StringGrid::currentRowChanged, &gridtable::StringGrid::currentRowClicked })
        connect(m_form->StringGrid2, rowSignal, this, platform::guarded(m_ui, this, &TForm1::SelectDocument));
    // A row the user moves in the view keeps acting on the document it shows; the register stays.
    m_form->StringGrid2->setUserMovable(true);
    connect(m_form->StringGrid2, &gridtable::StringGrid::rowMoved, this, [this](int from, int to) {
        if (from < m_viewRows.size() && to < m_viewRows.size())
            m_viewRows.move(from, to);
        keepSelectionShown();
    });
    connect(m_form->StringGrid2, &gridtable::StringGrid::cellDoubleClicked, this,
        platform::guarded(m_ui, [this] { EditDocument(); }));
}

void TForm1::clearRequests()
{
    m_ws.editorFlags.newDocumentRequest = false;
    m_ws.editorFlags.similarDocumentRequest = false;
}

// The register's selected row stays one of its record rows, as a grid's row does when rows go.
void TForm1::keepRegisterRowInside()
{
    m_ws.registerRow = std::clamp(m_ws.registerRow, 1, std::max(1, m_ws.registerTable.rowCount() - 1));
}

void TForm1::showEditor()
{
    // The editor writes the selected row alone: a view that showed the register before needs only
    // that row anew, unless the row comes into the view or leaves it.
    const bool viewWasCurrent = viewShowsRegister();
    const int row = m_ws.registerRow;
    const int columns = m_ws.registerTable.columnCount();
    const int rows = m_ws.registerTable.rowCount();
    m_viewCurrent = false;
    m_ui.showModal(&m_windows.form2());
    // An activation while the editor was open may have rebuilt the view already, before or after
    // the save. A view that showed the register before the saves needs only the saved row anew.
    if (!viewShowsRegister()) {
        const bool sameShape = (viewWasCurrent || m_viewCurrent) && row == m_ws.registerRow
            && columns == m_ws.registerTable.columnCount() && rows == m_ws.registerTable.rowCount();
        if (sameShape
            && updateViewRow(
                m_form->StringGrid2->table(), m_viewRows, m_viewFields, m_ws.registerTable, row)) {
            m_viewCurrent = true;
            m_viewSaves = m_ws.registerSaves;
            m_form->StringGrid2->refreshRow(int(m_viewRows.indexOf(row)));
            keepSelectionShown();
        } else {
            RebuildView();
        }
    }
    // The paint that follows the editor runs its "Новый" and "Подобный" requests. Without one the
    // window needs no paint of its own: the saved row repaints by itself, and repainting the whole
    // window (every toolbar, header and scroll bar) would draw the same pixels again.
    if (m_ws.editorFlags.newDocumentRequest || m_ws.editorFlags.similarDocumentRequest)
        update();
}

void TForm1::RebuildView()
{
    rebuildViewTable();
    showView();
}

void TForm1::rebuildViewTable()
{
    rebuildView(m_form->StringGrid2->table(), m_viewRows, m_viewFields, m_ws.registerTable);
    m_viewCurrent = true;
    m_viewSaves = m_ws.registerSaves;
}

bool TForm1::viewShowsRegister() const
{
    return m_viewCurrent && m_viewSaves == m_ws.registerSaves;
}

void TForm1::showView()
{
    m_form->StringGrid2->setFormattedColumns(
        amountColumns(m_form->StringGrid2->table(), m_viewFields), amountAsMoney);
    m_form->StringGrid2->refresh();
    keepSelectionShown();
    showSelectionSummary();
}

void TForm1::showSelectionSummary()
{
    m_selectionSummary->setText(selectionSummary(m_ws.registerTable, selectedDocumentRows()));
}

// The view marks the selected document; when that document is not in the view, the marked row's
// document becomes the selected one, so a command never acts on a row the user cannot see.
void TForm1::keepSelectionShown()
{
    gridtable::StringGrid *view = m_form->StringGrid2;
    const qsizetype shown = m_viewRows.indexOf(m_ws.registerRow);
    if (shown > 0) {
        const QSignalBlocker quiet(view);
        view->setCurrentRow(int(shown));
    } else {
        m_ws.registerRow = registerRowOf(m_viewRows, view->currentRow());
    }
}

void TForm1::AddDocument()
{
    clearRequests();
    m_bookHold.requireWritable();
    if (m_currentBook.isEmpty())
        CreateBook();
    if (m_currentBook.isEmpty())
        return;
    addDocumentFrom(templateBoxPath());
}

void TForm1::addTemplateMenu(QMenu *menu, QAction *before)
{
    // A list in the menu rather than a file dialog: the activation a dialog leaves behind would reload
    // the print form while the template fills it.
    auto *templates = new QMenu(QStringLiteral("Создать по шаблону..."), menu);
    templates->setObjectName(
        menu == m_popup ? QStringLiteral("PopupTemplateMenu") : QStringLiteral("TemplateMenu"));
    menu->insertMenu(before, templates);
    connect(templates, &QMenu::aboutToShow, this, [this, templates] {
        templates->clear();
        const QString folder = m_ws.programDir.file(QStringLiteral("Chablons"));
        const QStringList files = templateFiles(folder);
        for (const QString &file : files) {
            const QString path = QDir(folder).filePath(file);
            connect(templates->addAction(QFileInfo(file).completeBaseName()), &QAction::triggered, this,
                platform::guarded(m_ui, [this, path] { CreateFromTemplate(path); }));
        }
        if (files.isEmpty())
            templates->addAction(QStringLiteral("Нет шаблонов в папке Chablons"))->setEnabled(false);
    });
}

void TForm1::CreateFromTemplate(const QString &templatePath)
{
    clearRequests();
    if (m_currentBook.isEmpty())
        CreateBook();
    if (m_currentBook.isEmpty())
        return;
    addDocumentFrom(templatePath);
}

void TForm1::addDocumentFrom(const QString &templatePath)
{
    editor::TForm2 &editor = m_windows.form2();
    m_ws.loadPrintForm();
    const QString fillTemplate = platform::resolvePath(templatePath);
    if (!templatePath.isEmpty() && QFileInfo(fillTemplate).isFile()) {
        m_ws.printForm.ReadTemplate(fillTemplate);
        editor.LoadFieldsFromForm();
    }
    editor.setDocumentDate(QDate::currentDate());
    keepRegisterRowInside();
    m_ws.registerRow = chooseNewRow(m_ws.registerTable, m_ws.registerRow);
    editor.setDocumentNumber(nextDocumentNumber(m_ws.registerTable, m_ws.settings.digitCount));
    m_ws.editorFlags.modified = true;
    showEditor();
}

void TForm1::EditDocument()
{
    clearRequests();
    m_bookHold.requireWritable();
    keepRegisterRowInside();
    if (m_ws.registerTable.cell(kNumberColumn, m_ws.registerRow).isEmpty())
        return;
    editor::TForm2 &editor = m_windows.form2();
    m_ws.loadPrintForm();
    m_ws.printForm.RowToBlocks(m_ws.registerTable, m_ws.registerRow);
    editor.LoadFieldsFromForm();
    m_ws.editorFlags.modified = false;
    if (m_similarMode) {
        m_ws.registerRow = chooseNewRow(m_ws.registerTable, m_ws.registerRow);
        m_similarMode = false;
        editor.setDocumentDate(QDate::currentDate());
        editor.setDocumentNumber(nextDocumentNumber(m_ws.registerTable, m_ws.settings.digitCount));
        // A copy nobody saved leaves its row empty without a question.
        m_ws.editorFlags.modified = false;
    }
    showEditor();
}

void TForm1::CreateSimilar()
{
    m_similarMode = true;
    EditDocument();
}

void TForm1::DeleteDocument()
{
    clearRequests();
    m_bookHold.requireWritable();
    const std::optional<DeletedDocument> deleted
        = deleteDocument(m_ws.registerTable, m_ws.registerRow, [this] { m_ui.beep(); });
    if (deleted) {
        QList<DeletedDocument> documents = std::move(m_deletedDocuments);
        documents.append(*deleted);
        setDeletedDocuments(std::move(documents));
    }
    keepRegisterRowInside();
    RebuildView();
}

void TForm1::UndoDelete()
{
    if (m_deletedDocuments.isEmpty())
        return;
    QList<DeletedDocument> documents = std::move(m_deletedDocuments);
    m_ws.registerRow = restoreDocument(m_ws.registerTable, documents.takeLast());
    setDeletedDocuments(std::move(documents));
    RebuildView();
}

void TForm1::setDeletedDocuments(QList<DeletedDocument> documents)
{
    m_deletedDocuments = std::move(documents);
    for (QAction *item : { m_form->actionUndoDelete, m_form->actionPopupUndoDelete })
        item->setEnabled(!m_deletedDocuments.isEmpty());
}

void TForm1::TemporaryRemoval()
{
    gridtable::StringGrid *view = m_form->StringGrid2;
    removeViewRows(view->table(), m_viewRows, view->selectionTop(), view->selectionBottom());
    m_viewCurrent = false;
    showView();
}

void TForm1::RestoreAll()
{
    RebuildView();
}

void TForm1::Sort(SortKey key)
{
    m_bookHold.requireWritable();
    sortRegister(m_ws.registerTable, key, m_ws.locale);
    rebuildViewTable();
    if (key == SortKey::Tax) {
        hideRowsWithoutTax(m_form->StringGrid2->table(), m_viewRows, m_ws.registerTable);
        m_viewCurrent = false;
    }
    showView();
}

void TForm1::FieldDialog()
{
    TForm15 &dialog = m_windows.form15();
    const int result = m_ui.showModal(&dialog);
    RebuildView();
    if (result == platform::mrOk)
        writeViewFields(m_ws.programDir.file(QStringLiteral("settebl.ini")), m_viewFields);
}

void TForm1::SelectDocument(int row)
{
    m_ws.registerRow = registerRowOf(m_viewRows, row);
    QuickView();
}

void TForm1::QuickView()
{
    if (!m_quickViewBox || !m_quickViewBox->isVisible()
        || m_ws.registerTable.cell(kNumberColumn, m_ws.registerRow).isEmpty())
        return;
    m_ws.printForm.RowToBlocks(m_ws.registerTable, m_ws.registerRow);
    m_windows.form2().LoadFieldsFromForm();
    drawQuickView();
}

} // namespace app
