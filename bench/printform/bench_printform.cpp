// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of drawing: the filled default form on a 300-dpi A4 image beside its texts drawn bare, and PDF
// saving.
#include "../ratioreporter.h"

#include "tests/printform/taxpayment.h"

#include "platform/pdfprinter.h"
#include "printform/drawform.h"
#include "printform/printform.h"
#include "printform/printing.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace printform;

constexpr int kDpi = 300;
constexpr int kPdfDocuments = 100;
const QString kFormPath = QStringLiteral(BENCH_DATA_DIR "/Платежка.frd");

// The print form as printing prepares it: the shipped fonts and line width, the tax payment filled in.
PrintForm filledForm()
{
    PrintForm form;
    form.LoadPrintForm(kFormPath);
    form.SetPrintFonts({ QFont(QStringLiteral("Times New Roman"), 9), 0 },
        { QFont(QStringLiteral("Times New Roman"), 10), 0 });
    form.SetLineWidths(1);
    for (const TaxPaymentField &field : kTaxPayment)
        form.SetBlockText(QString::fromUtf16(field.alias), QString::fromUtf16(field.text));
    return form;
}

QImage a4Page()
{
    QImage page(qRound(210 / 25.4 * kDpi), qRound(297 / 25.4 * kDpi), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(kDpi / 0.0254));
    page.setDotsPerMeterY(qRound(kDpi / 0.0254));
    return page;
}

// A page of an A4 sheet at 300 dpi as a printer with that printable area sees it.
class ImagePrinter : public platform::Printer {
public:
    explicit ImagePrinter(QImage &page) : m_page(page) { }
    QSizeF pageSizeMm() const override { return { 210, 297 }; }
    QSize pageSizePixels() const override { return m_page.size(); }
    int resolution() const override { return kDpi; }
    QPageLayout::Orientation orientation() const override { return QPageLayout::Portrait; }
    void setOrientation(QPageLayout::Orientation) override { }
    int copies() const override { return 1; }
    void setCopies(int) override { }

protected:
    QPainter *startJob(const QString &) override { return m_painter.begin(&m_page) ? &m_painter : nullptr; }
    void startPage() override { }
    void finishJob() override { m_painter.end(); }
    void cancelJob() override { m_painter.end(); }

private:
    QImage &m_page;
    QPainter m_painter;
};

struct TextItem {
    QRect cell; // the object's rectangle, which its background fills
    QRect rect;
    QFont font;
    int flags;
    QString text;
};

// The text cells of the scaled form with the rectangles and fonts the drawing gives their texts.
QList<TextItem> textsOf(PrintForm form)
{
    QImage page = a4Page();
    ImagePrinter printer(page);
    printer.beginJob();
    rendering::DrawOnPage(printer, form, {}, {});
    printer.endJob();
    QList<TextItem> items;
    for (int i = 0; i < form.objects().size(); ++i) {
        const Tobects &o = form.objects().at(i);
        if (form.GetProp(i, QStringLiteral("Visible")) != QStringLiteral("Да"))
            continue;
        QFont font(
            form.GetProp(i, QStringLiteral("FontName")), form.GetProp(i, QStringLiteral("FontSize")).toInt());
        const int h = form.GetProp(i, QStringLiteral("POSX")).toInt();
        const int align = h == 1 ? Qt::AlignHCenter : h == 2 ? Qt::AlignRight : Qt::AlignLeft;
        const QRect rect(o.X + o.LeftLine + 2, o.Y + o.TopLine + 2, o.Width - o.RightLine - 2,
            o.Height - o.BottomLine - 2);
        items.append({ QRect(o.X, o.Y, o.Width, o.Height), rect, font, align | Qt::TextWordWrap, o.Text });
    }
    return items;
}

// The page and its floors are drawn in runs of their own, the median standing for each: on a busy
// machine single runs wander more than the ratio sought.
void drawing(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_DrawFilledForm(benchmark::State &state)
{
    const PrintForm filled = filledForm();
    QImage page = a4Page();
    ImagePrinter printer(page);
    for (auto _ : state) {
        page.fill(Qt::white);
        PrintForm form = filled;
        printer.beginJob();
        rendering::DrawOnPage(printer, form, {}, {});
        printer.endJob();
    }
}
BENCHMARK(BM_DrawFilledForm)->Apply(drawing);

void BM_DrawTextsBare(benchmark::State &state)
{
    const QList<TextItem> items = textsOf(filledForm());
    QImage page = a4Page();
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        for (const TextItem &item : items) {
            painter.setFont(item.font);
            painter.drawText(item.rect, item.flags, item.text);
        }
    }
}
BENCHMARK(BM_DrawTextsBare)->Apply(drawing);

// The floor again with the white backgrounds the cells of the form paint, for telling the cost of
// the model from the cost of the pixels.
void BM_DrawTextsOnBackgroundsBare(benchmark::State &state)
{
    const QList<TextItem> items = textsOf(filledForm());
    QImage page = a4Page();
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        for (const TextItem &item : items) {
            painter.fillRect(item.cell, Qt::white);
            painter.setFont(item.font);
            painter.drawText(item.rect, item.flags, item.text);
        }
    }
}
BENCHMARK(BM_DrawTextsOnBackgroundsBare)->Apply(drawing);

qint64 g_pdfBytes = 0; // the size of the last file written

// One PDF of 100 documents, each prepared from the form file as saving does it.
void BM_SavePdf100(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("documents.pdf"));
    for (auto _ : state) {
        platform::PdfPrinter pdf(path);
        pdf.beginJob();
        for (int document = 0; document < kPdfDocuments; ++document) {
            if (document > 0)
                pdf.newPage();
            PrintForm form = filledForm();
            rendering::DrawOnPage(pdf, form, {}, {});
        }
        pdf.endJob();
    }
    g_pdfBytes = QFileInfo(path).size();
}
BENCHMARK(BM_SavePdf100)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Without a display the benchmark draws offscreen, as the other benchmarks do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio(
        "Filled default form on a 300-dpi A4 image", "BM_DrawFilledForm", "BM_DrawTextsBare", 1.5);
    reporter.printRatio("The same beside texts on their backgrounds", "BM_DrawFilledForm",
        "BM_DrawTextsOnBackgroundsBare", 1.5);
    if (const double pdf = reporter.time("BM_SavePdf100"); pdf > 0)
        std::printf(
            "Сохранить в PDF: %.2f ms per document (limit 5 ms: %s), %.1f KB per page (%d documents in "
            "one file of %.0f KB, the fonts embedded as subsets once)\n",
            pdf / kPdfDocuments, pdf / kPdfDocuments < 5 ? "within" : "OUTSIDE",
            double(g_pdfBytes) / 1024 / kPdfDocuments, kPdfDocuments, double(g_pdfBytes) / 1024);
    return 0;
}
