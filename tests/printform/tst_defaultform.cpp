// SPDX-License-Identifier: GPL-3.0-or-later
// The default print form filled with a tax payment and printed to PDF lies on the bank's form 0401060.
#include "taxpayment.h"
#include "tests/pdfwords.h"

#include "platform/pdfprinter.h"
#include "printform/printform.h"
#include "printform/printing.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

constexpr double kToleranceMm = 1;

} // namespace

class TestDefaultForm : public QObject {
    Q_OBJECT

private slots:
    void everyFieldLiesInItsBox()
    {
        PrintForm form;
        form.LoadPrintForm(QStringLiteral(TESTS_SOURCE_DIR "/../../data/Платежка.frd"));
        // The print settings the program ships with: Times New Roman 10 for the blocks and 9 for the
        // rest, lines one pixel wide.
        form.SetPrintFonts({ QFont(u"Times New Roman"_s, 9), 0 }, { QFont(u"Times New Roman"_s, 10), 0 });
        form.SetLineWidths(1);
        for (const TaxPaymentField &field : kTaxPayment)
            form.SetBlockText(QString::fromUtf16(field.alias), QString::fromUtf16(field.text));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"form.pdf"_s);
        platform::PdfPrinter pdf(path);
        pdf.beginJob();
        rendering::DrawOnPage(pdf, form, {}, { 0, 0 });
        pdf.endJob();

        SKIP_WITHOUT_PDF_READERS();
        const QList<pdfwords::Page> pages = pdfwords::pagesOf(path);
        QCOMPARE(pages.size(), 1);
        pdfwords::Page words = pages.first();
        for (const TaxPaymentField &field : kTaxPayment) {
            const QStringList missing = pdfwords::missingWords(
                words, QString::fromUtf16(field.text), sheetBox(field, kToleranceMm));
            QVERIFY2(missing.isEmpty(),
                qPrintable(QString::fromUtf16(field.alias) + u": "_s + missing.join(u' ')));
        }
    }
};

QTEST_MAIN(TestDefaultForm)
#include "tst_defaultform.moc"
