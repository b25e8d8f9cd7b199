// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's printing: print and preview of the selected documents, the quick view, PDF and the form
// designer.
#include "mainwindow.h"

#include "quickviewpanel.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "app/core/startup.h"
#include "editor/editorwindow.h"
#include "editor/pdfexport.h"
#include "platform/colors.h"
#include "platform/filecopy.h"
#include "platform/guard.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "printform/printing.h"
#include "printform/scripthostwindow.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace app {
namespace {

constexpr int kPresetCopies = 2;
// A status note stays long enough to be read after a print dialog closes.
constexpr int kStatusNoteMs = 15000;
constexpr double kQuickViewFactor = 1.5;
constexpr int kQuickViewFontSize = 8;
constexpr int kQuickViewSize = 1500;

// The drawn form with as much paper around it as lies left of and above it.
QRect sheetArea(const printform::PrintForm &form)
{
    QRect drawn;
    for (const printform::Tobects &o : form.objects())
        drawn |= QRect(o.X, o.Y, o.Width, o.Height);
    return QRect(0, 0, drawn.right() + drawn.left(), drawn.bottom() + drawn.top());
}

} // namespace

void TForm1::showStatusNote(const QString &note)
{
    m_form->StatusBar1->showMessage(note, kStatusNoteMs);
}

void TForm1::connectPrintActions()
{
    const auto on = [this](QAction *item, void (TForm1::*handler)()) {
        connect(item, &QAction::triggered, this, platform::guarded(m_ui, this, handler));
    };
    const auto onButton = [this](QAbstractButton *button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, platform::guarded(m_ui, this, handler));
    };
    for (QAction *item : { m_form->N12, m_form->N66 })
        on(item, &TForm1::PrintDocuments);
    for (QAction *item : { m_form->N13, m_form->N67 })
        on(item, &TForm1::PreviewDocument);
    for (QAction *item : { m_form->actionSavePdf, m_form->actionPopupSavePdf })
        on(item, &TForm1::SaveDocumentsAsPdf);
    m_form->actionPopupSavePdf->setShortcutContext(Qt::WidgetShortcut);
    m_popup->insertAction(m_form->N68, m_form->actionPopupSavePdf);
    onButton(m_form->RxSpeedButton1, &TForm1::PrintDocuments);
    onButton(m_form->RxSpeedButton9, &TForm1::PreviewDocument);
    on(m_form->N48, &TForm1::StartFormDesigner);
    // A click redraws the quick view also on the row that is current already, and the panel shows
    // the current document as soon as it is opened.
    connect(m_form->StringGrid2, &QAbstractItemView::clicked, this,
        platform::guarded(m_ui, this, &TForm1::QuickView));
    connect(m_form->N39, &QAction::toggled, this, platform::guarded(m_ui, [this] { QuickView(); }));
}

// The register rows of the documents selected in the view, in view order; rows without a number
// are left out.
QList<int> TForm1::selectedDocuments() const
{
    const gridtable::StringGrid *view = m_form->StringGrid2;
    QList<int> rows;
    for (int viewRow = view->selectionTop(); viewRow <= view->selectionBottom(); ++viewRow) {
        const int row = registerRowOf(m_viewRows, viewRow);
        if (row > 0 && row < m_ws.registerTable.rowCount()
            && !m_ws.registerTable.cell(kNumberColumn, row).isEmpty())
            rows.append(row);
    }
    return rows;
}

bool TForm1::loadDocumentIntoEditor(int row)
{
    if (row < 0 || row >= m_ws.registerTable.rowCount()
        || m_ws.registerTable.cell(kNumberColumn, row).isEmpty())
        return false;
    m_ws.printForm.RowToBlocks(m_ws.registerTable, row);
    m_windows.form2().LoadFieldsFromForm();
    m_ws.editorFlags.modified = false;
    return true;
}

void TForm1::PrintDocuments()
{
    clearRequests();
    const gridtable::StringGrid *view = m_form->StringGrid2;
    editor::TForm2 &editor = m_windows.form2();
    if (view->selectionTop() == view->selectionBottom()) {
        if (!loadDocumentIntoEditor(m_ws.registerRow))
            return;
        editor.Button2Click();
        m_ws.editorFlags.modified = false;
        return;
    }
    const QList<int> rows = selectedDocuments();
    const std::optional<int> copies = m_ui.dialogs().choosePrinter(m_ui.printer(), kPresetCopies);
    if (!copies)
        return;
    for (const int row : rows) {
        m_ws.registerRow = row;
        loadDocumentIntoEditor(row);
        editor.PrintCopies(*copies);
        m_ws.editorFlags.modified = false;
    }
}

void TForm1::PreviewDocument()
{
    clearRequests();
    if (!loadDocumentIntoEditor(m_ws.registerRow))
        return;
    m_windows.form2().Button13Click();
    m_ws.editorFlags.modified = false;
}

void TForm1::SaveDocumentsAsPdf()
{
    clearRequests();
    const QList<int> rows = selectedDocuments();
    if (rows.isEmpty())
        return;
    editor::TForm2 &editor = m_windows.form2();
    const QString number = QStringView(m_ws.registerTable.cell(kNumberColumn, rows.first())).toString();
    editor::saveAsPdf(m_ui, number, int(rows.size()), [&](platform::Printer &printer, int page) {
        loadDocumentIntoEditor(rows.at(page));
        editor.DrawPdfPage(printer);
    });
    m_ws.editorFlags.modified = false;
}

void TForm1::drawQuickView()
{
    printform::PrintForm &form = m_ws.printForm;
    form.LoadPrintForm(m_ws.printFormPath());
    form.SetLineWidths(m_ws.settings.lineThickness);
    m_windows.form2().StoreFieldsInForm();
    QFont face = font();
    face.setPointSize(kQuickViewFontSize);
    form.SetAllFonts({ face, platform::colorToWindows(palette().color(QPalette::WindowText)) });
    // What earlier drawings left outside the objects stays on the picture.
    QImage picture = m_quickView->picture();
    if (picture.isNull()) {
        picture = QImage(kQuickViewSize, kQuickViewSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    // Drawn from a copy: a computed value's script lets events run that may load the model again.
    printform::PrintForm drawn = form;
    QPainter painter(&picture);
    printform::rendering::ScaleAndDraw(painter, drawn, { &m_windows.mainForm2(), m_ws.programDir.path(), {} },
        kQuickViewFactor, kQuickViewFactor);
    painter.end();
    m_quickView->show(picture, sheetArea(drawn));
    form.LoadPrintForm(m_ws.printFormPath());
}

void TForm1::StartFormDesigner()
{
    for (const QString &name : { QStringLiteral("Report\\temp.tmp"), QStringLiteral("Report\\temp2.tmp") })
        QFile::remove(m_ws.programDir.file(name));
    platform::copyFile(m_ws.programDir.file(QStringLiteral("платежка.frd")),
        m_ws.programDir.file(QStringLiteral("temp.tmp")));
    const QString designer = helperProgram(
        m_ws.programDir, QCoreApplication::applicationDirPath(), QStringLiteral("Report.exe"));
    if (!m_ui.shell().startProgram(designer, m_ws.programDir.path() + u'/'))
        m_ui.showMessage(QStringLiteral("Не удалось запустить редактор форм \"%1\".")
                             .arg(QDir::toNativeSeparators(designer)));
}

} // namespace app
