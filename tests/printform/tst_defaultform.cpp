// SPDX-License-Identifier: GPL-3.0-or-later
// The default print form filled with a tax payment and printed to PDF lies on the bank's form 0401060.
#include "taxpayment.h"

#include "platform/pdfprinter.h"
#include "printform/printform.h"
#include "printform/printing.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

// The form area starts 20 mm from the sheet's left and 10 mm from its top edge.
const QPointF kOriginMm(20, 10);
constexpr double kToleranceMm = 1;

struct Word {
    QString text;
    QRectF mm;
};

QList<Word> wordsOf(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, { u"-bbox"_s, pdf, u"-"_s });
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Word> words;
    const double mmPerPoint = 25.4 / 72;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
        const QPointF bottomRight(
            m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
        QString text = m.captured(5);
        text.replace(u"&quot;"_s, u"\""_s)
            .replace(u"&amp;"_s, u"&"_s)
            .replace(u"&lt;"_s, u"<"_s)
            .replace(u"&gt;"_s, u">"_s);
        words.append({ text, QRectF(topLeft, bottomRight) });
    }
    return words;
}

} // namespace

class TestDefaultForm : public QObject {
    Q_OBJECT

private slots:
    void everyFieldLiesInItsBox()
    {
        PrintForm form;
        form.LoadPrintForm(QStringLiteral(TESTS_SOURCE_DIR "/../../data/Платежка.frd"));
        // The print settings the program ships with: Times New Roman 9 and lines one pixel wide.
        form.SetAllFonts({ QFont(u"Times New Roman"_s, 9), 0 });
        form.SetLineWidths(1);
        for (const TaxPaymentField &field : kTaxPayment)
            form.SetBlockText(QString::fromUtf16(field.alias), QString::fromUtf16(field.text));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"form.pdf"_s);
        platform::PdfPrinter pdf(path);
        pdf.beginJob();
        rendering::DrawOnPage(pdf, form, {}, { 0, 0 });
        pdf.endJob();

        QList<Word> words = wordsOf(path);
        QVERIFY2(!words.isEmpty(), "pdftotext gives the words of the page");
        for (const TaxPaymentField &field : kTaxPayment) {
            const QRectF box = QRectF(field.boxMm)
                                   .translated(kOriginMm)
                                   .adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm);
            for (const QString &expected : QString::fromUtf16(field.text).split(u' ', Qt::SkipEmptyParts)) {
                const auto found = std::find_if(words.begin(), words.end(),
                    [&](const Word &w) { return w.text == expected && box.contains(w.mm); });
                QVERIFY2(found != words.end(),
                    qPrintable(u"%1: \"%2\" inside %3 mm"_s.arg(QString::fromUtf16(field.alias), expected,
                        QStringLiteral("%1,%2 %3x%4")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height()))));
                words.erase(found);
            }
        }
    }
};

QTEST_MAIN(TestDefaultForm)
#include "tst_defaultform.moc"
