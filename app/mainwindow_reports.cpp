// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's list of documents: its preview and printing, the report window and the report handed to
// Word.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "printform/printwindow.h"
#include "printform/textbox.h"
#include "reports/listdrawing.h"
#include "reports/listlayout.h"
#include "reports/reportwindow.h"
#include "workspace/workspace.h"

namespace app {
namespace {

// Draws the view's grid as a list, on a picture or on the printer, and builds the report that is
// shown or handed to Word. Both list paths fit the grid's row heights to the wrapped text, draw,
// and then reset the rows, so the on-screen grid is altered only in between. Text is measured
// against the image and font of form5, which ties the layout to what that window holds at the
// time.
constexpr QSize kPortraitList(929, 998);
constexpr QSize kLandscapeList(998, 929);

QImage whitePicture(QSize size)
{
    // A new QImage has undefined pixels until it is filled.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

void TForm1::connectReportActions()
{
    connect(m_form->N44, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm1::ListPreview));
    connect(m_form->N45, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm1::ListPrint));
    connect(m_form->N49, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm1::ReportEditor));
    connect(m_form->Word1, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm1::ReportToWord));
}

reports::ListText TForm1::listText() const
{
    // Letters are measured on the print window's picture, in its font, and broken the same way.
    const printform::TForm5 &preview = m_windows.form5();
    const QImage *picture = &preview.image();
    const QFont font = preview.font();
    // The function captures the font by value but the image by pointer, so it must not outlive
    // form5's image.
    return { font, reports::letterHeight(font, picture), [font, picture](const QString &text, int width) {
                return printform::rendering::breakLines(text, width, font, picture);
            } };
}

int TForm1::fitListRows()
{
    const reports::ListText text = listText();
    reports::fitRows(m_form->StringGrid2->table(), text);
    // The caller keeps this height for resetListRows, so the reset uses the value the rows were
    // fitted with.
    return text.lineHeight;
}

void TForm1::resetListRows(int letterHeight)
{
    reports::resetRows(m_form->StringGrid2->table(), letterHeight);
    m_form->StringGrid2->refresh();
}

void TForm1::ListPreview()
{
    printform::TForm5 &preview = m_windows.form5();
    const QSize size = m_ws.settings.landscapeList ? kLandscapeList : kPortraitList;
    // The blank page must be in place before the rows are fitted, since listText measures on it.
    preview.setImage(whitePicture(size));
    const int letter = fitListRows();
    preview.setImage(reports::drawListPicture(m_form->StringGrid2->table(), size.width(), listText()));
    // The rows go back before the modal window opens, so the grid behind it has its usual heights.
    resetListRows(letter);
    m_ui.showModal(&preview);
    preview.setImage(whitePicture(kPortraitList));
}

void TForm1::ListPrint()
{
    platform::Printer &printer = m_ui.printer();
    const std::optional<int> copies = m_ui.dialogs().choosePrinter(printer, printer.copies());
    // Cancelling leaves before the rows are fitted, so there is nothing to reset.
    if (!copies)
        return;
    printer.setCopies(*copies);
    printer.setOrientation(m_ws.settings.landscapeList ? QPageLayout::Landscape : QPageLayout::Portrait);
    const int letter = fitListRows();
    reports::printList(
        printer, m_form->StringGrid2->table(), listText(), QStringLiteral("Отчет Платежных Поручений"));
    resetListRows(letter);
}

void TForm1::ReportEditor()
{
    reports::TForm25 &report = m_windows.form25();
    report.BuildReport();
    m_ui.showModal(&report);
}

void TForm1::ReportToWord()
{
    reports::TForm25 &report = m_windows.form25();
    report.BuildReport();
    report.ToolButton1Click();
}

} // namespace app
