// SPDX-License-Identifier: GPL-3.0-or-later
// The payment QR code printed below the default form: decoded from the rendered PDF page by an
// independent reader, it holds the payment string byte for byte, in either character set.
#include "taxpayment.h"
#include "tests/qrdecode.h"

#include "paymentqr/payload.h"
#include "platform/pdfprinter.h"
#include "printform/printform.h"
#include "printform/printing.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

// Fills the default form from the shared tax payment table, prints it to a PDF and compares the
// code read back from the page with a payload built from the same blocks. The expected bytes come
// from the form itself, so only the header prefix fixes the character set independently. A code
// that could not be printed is reported through the reason string handed over in the draw context.
PrintForm filledForm(const QString &recipient)
{
    PrintForm form;
    form.LoadPrintForm(QStringLiteral(TESTS_SOURCE_DIR "/../../data/Платежка.frd"));
    form.SetAllFonts({ QFont(u"Times New Roman"_s, 9), 0 });
    form.SetLineWidths(1);
    for (const TaxPaymentField &field : kTaxPayment)
        form.SetBlockText(QString::fromUtf16(field.alias), QString::fromUtf16(field.text));
    // Set after the loop, so this recipient wins over one the table gives for the same alias.
    form.SetBlockText(u"<Получатель>"_s, recipient);
    return form;
}

QString blockText(const PrintForm &form, const QString &alias)
{
    // GetBlockText leaves its argument alone for an unknown alias, so such a field reaches the
    // payload as an empty text.
    QString text;
    form.GetBlockText(alias, text);
    return text;
}

// Prints the form to a PDF with or without the code; the reason of a missing code lands in reason.
QString printed(PrintForm &form, const QString &dir, bool withCode, QString &reason)
{
    // The name is fixed: a second print into the same directory takes the same path, so decode the
    // first one before printing again.
    const QString path = dir + u"/form.pdf"_s;
    platform::PdfPrinter pdf(path);
    pdf.beginJob();
    rendering::DrawContext context;
    context.paymentQr = withCode;
    context.paymentQrReason = &reason;
    rendering::DrawOnPage(pdf, form, context, { 0, 0 });
    pdf.endJob();
    return path;
}

} // namespace

class TestPaymentQr : public QObject {
    Q_OBJECT

private slots:
    void decodedFromThePage_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("Windows-1251") << u"Казначейство России (ФНС России)"_s << QByteArray("ST00011");
        // Ő has no place in Windows-1251, which forces the other character set; the last header
        // digit changes from 1 to 2.
        QTest::newRow("UTF-8") << u"ООО «Őrség Kft.»"_s << QByteArray("ST00012");
    }
    void decodedFromThePage()
    {
        QFETCH(QString, recipient);
        QFETCH(QByteArray, header);
        PrintForm form = filledForm(recipient);
        const QByteArray expected
            = paymentqr::buildPayload(paymentqr::fieldsFromBlocks([&](const QString &a) {
                  return blockText(form, a);
              })).bytes;
        // Checked before printing, so a wrong choice of character set is not mistaken for a
        // drawing fault.
        QVERIFY(expected.startsWith(header));
        QTemporaryDir dir;
        QString reason;
        const QString pdf = printed(form, dir.path(), true, reason);
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        SKIP_WITHOUT_PDF_READERS();
        QCOMPARE(decodedQr(pdf), expected);
    }

    void noCodeWhenTurnedOffOrWithoutAnAccount()
    {
        SKIP_WITHOUT_PDF_READERS();
        QTemporaryDir dir;
        QString reason;
        PrintForm off = filledForm(u"Казначейство России (ФНС России)"_s);
        // An empty array means that no code was found. Switching the code off is no failure, so
        // the reason stays empty too.
        QCOMPARE(decodedQr(printed(off, dir.path(), false, reason)), QByteArray());
        QVERIFY(reason.isEmpty());

        PrintForm noAccount = filledForm(u"Казначейство России (ФНС России)"_s);
        noAccount.SetBlockText(u"<Сч.N5>"_s, QString());
        QCOMPARE(decodedQr(printed(noAccount, dir.path(), true, reason)), QByteArray());
        QCOMPARE(reason, u"QR-код для оплаты не напечатан: не указан счёт получателя"_s);
    }
};

QTEST_MAIN(TestPaymentQr)
#include "tst_paymentqr.moc"
