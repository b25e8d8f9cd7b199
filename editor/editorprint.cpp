// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's print, preview and PDF commands: the document's fields drawn on the printer, the print window
// or a file.
#include "editorwindow.h"

#include "editorfields.h"
#include "pdfexport.h"
#include "ui_editorwindow.h"

#include "platform/datetimeformat.h"
#include "platform/guard.h"
#include "platform/runtimeerror.h"
#include "platform/ui.h"
#include "printform/printing.h"
#include "printform/printwindow.h"
#include "workspace/workspace.h"

#include <QPainter>

namespace editor {
namespace {

constexpr int kPresetCopies = 2;
constexpr double kPreviewFactor = 1.52;
// The picture is as wide as the A4 sheet at the preview's scale, so that the window shows it
// without a horizontal scroll bar at its default size.
const int kPreviewWidth = qRound(210 * 3 * kPreviewFactor);

const workspace::Tpolefont &fontSetting(const workspace::Settings &settings, int entry)
{
    platform::checkListIndex(entry, settings.fonts.size());
    return settings.fonts.at(entry);
}

printform::FontSetting modelFont(const workspace::Tpolefont &setting)
{
    return { setting.font, setting.color };
}

// Gives the input fields' font back its face, style and size when the preview ends, also by an error.
class InputFontKeeper {
public:
    explicit InputFontKeeper(QFont &font) : m_font(font), m_kept(font) { }
    ~InputFontKeeper() { m_font = m_kept; }
    InputFontKeeper(const InputFontKeeper &) = delete;
    InputFontKeeper &operator=(const InputFontKeeper &) = delete;

private:
    QFont &m_font;
    const QFont m_kept;
};

} // namespace

void TForm2::setPrintWindows(
    std::function<printform::TForm5 &()> printWindow, std::function<printform::ScriptHost &()> host)
{
    m_printWindow = std::move(printWindow);
    m_scriptHost = std::move(host);
}

void TForm2::connectPrintCommands()
{
    const auto on = [this](QAction *action, void (TForm2::*handler)()) {
        connect(action, &QAction::triggered, this, platform::guarded(m_ui, this, handler));
    };
    on(m_form->Button2, &TForm2::Button2Click);
    on(m_form->N5, &TForm2::Button2Click);
    on(m_form->Button13, &TForm2::Button13Click);
    on(m_form->N4, &TForm2::Button13Click);
    on(m_form->actionSavePdf, &TForm2::SaveAsPdfClick);
}

QString TForm2::documentNumber() const
{
    return m_form->Edit1->text();
}

QString TForm2::printTitle() const
{
    return QStringLiteral("Платежное поручение N %1").arg(documentNumber().trimmed());
}

printform::rendering::DrawContext TForm2::drawContext() const
{
    m_paymentQrReason.clear();
    printform::rendering::DrawContext context { m_scriptHost ? &m_scriptHost() : nullptr,
        m_ws.programDir.path(), {} };
    context.paymentQr = m_ws.settings.paymentQr;
    context.paymentQrReason = &m_paymentQrReason;
    return context;
}

void TForm2::reportPaymentQr()
{
    if (m_paymentQrReason.isEmpty())
        return;
    showNote(m_paymentQrReason);
    emit paymentQrMissing(m_paymentQrReason);
}

void TForm2::FillBlocksForPrint()
{
    StoreFieldsInForm();
    m_ws.printForm.SetBlockText(QString::fromUtf16(dateAlias),
        platform::formatDateTime(m_ws.settings.dateFormat, documentDate(), m_ws.locale));
}

void TForm2::PrepareForPrint()
{
    printform::PrintForm &form = m_ws.printForm;
    form.LoadPrintForm(m_ws.printFormPath());
    form.SetPrintFonts(modelFont(fontSetting(m_ws.settings, 1)), modelFont(fontSetting(m_ws.settings, 0)));
    form.SetLineWidths(m_ws.settings.lineThickness);
    FillBlocksForPrint();
}

// The form is drawn from a copy of the prepared model: a computed value's script lets pending events
// run, and one of them may load the shared model again while it is drawn.
printform::PrintForm TForm2::preparedCopy()
{
    PrepareForPrint();
    return m_ws.printForm;
}

printform::rendering::Margins TForm2::pageMargins() const
{
    return printform::rendering::readMargins(m_ws.settings.leftMargin, m_ws.settings.topMargin);
}

void TForm2::PrintCopies(int copies)
{
    printform::PrintForm form = preparedCopy();
    printform::rendering::PrintForm(m_ui.printer(), form, drawContext(), pageMargins(), copies, printTitle());
    m_ws.loadPrintForm();
    reportPaymentQr();
}

void TForm2::DrawPdfPage(platform::Printer &printer)
{
    printform::PrintForm form = preparedCopy();
    printform::rendering::DrawOnPage(printer, form, drawContext(), pageMargins());
    m_ws.loadPrintForm();
    reportPaymentQr();
}

void TForm2::Button2Click()
{
    if (const std::optional<int> copies = m_ui.dialogs().choosePrinter(m_ui.printer(), kPresetCopies))
        PrintCopies(*copies);
    else
        m_ws.loadPrintForm();
}

void TForm2::Button13Click()
{
    printform::PrintForm &form = m_ws.printForm;
    form.LoadPrintForm(m_ws.printFormPath());
    form.SetLineWidths(m_ws.settings.lineThickness);
    platform::checkListIndex(0, m_ws.settings.fonts.size());
    workspace::Tpolefont &input = m_ws.settings.fonts[0];
    const InputFontKeeper keeper(input.font);
    input.font.setFamily(QStringLiteral("Arial"));
    printform::applyFontStyles(input.font, {});
    input.font.setPointSize(7);
    form.SetAllFonts(modelFont(input));
    FillBlocksForPrint();
    printform::PrintForm drawn = form;
    printform::TForm5 &preview = m_printWindow();
    QImage page = preview.blankImage(kPreviewWidth);
    QPainter painter(&page);
    printform::rendering::ScaleAndDraw(painter, drawn, drawContext(), kPreviewFactor, kPreviewFactor);
    painter.end();
    reportPaymentQr();
    preview.setImage(page);
    m_ui.showModal(&preview);
    form.LoadPrintForm(m_ws.printFormPath());
}

void TForm2::SaveAsPdfClick()
{
    saveAsPdf(m_ui, documentNumber(), 1, [this](platform::Printer &printer, int) { DrawPdfPage(printer); });
}

} // namespace editor
