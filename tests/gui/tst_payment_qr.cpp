// SPDX-License-Identifier: GPL-3.0-or-later
// The payment QR code through the program: the settings window's switch kept in Tarnwick.ini, the
// main window's PDF carrying the code when it is on and not when it is off, and the reason in the
// status bar for a document without the recipient's account.
#include "shellfixture.h"

#include "app/core/programoptions.h"
#include "app/settingsdialog.h"
#include "paymentqr/payload.h"
#include "tests/printform/taxpayment.h"
#include "tests/qrdecode.h"

#include <QCheckBox>
#include <QStatusBar>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The single tax payment of the form's test in the register's first row.
void fillFirstDocument(ShellFixture &shell)
{
    gridtable::GridTable &reg = shell.ws->registerTable;
    const QList<printform::Tar> &blocks = shell.ws->printForm.blocks();
    for (int k = 0; k < blocks.size(); ++k) {
        for (const TaxPaymentField &field : kTaxPayment) {
            if (blocks.at(k).Alias == QString::fromUtf16(field.alias))
                reg.setCell(k, 1, QString::fromUtf16(field.text));
        }
    }
    shell.main().RebuildView();
}

QString blockOfFirstDocument(ShellFixture &shell, const QString &alias)
{
    const QList<printform::Tar> &blocks = shell.ws->printForm.blocks();
    for (int k = 0; k < blocks.size(); ++k) {
        if (blocks.at(k).Alias == alias)
            return shell.ws->registerTable.cell(k, 1).toString();
    }
    return {};
}

QString savedPdf(ShellFixture &shell, const QString &name)
{
    const QString file = shell.path(name);
    shell.grid().setCurrentRow(1);
    shell.ui.scriptedDialogs.saveFiles.enqueue(file);
    trigger(&shell.main(), "actionSavePdf");
    return file;
}

} // namespace

class TestPaymentQr : public QObject {
    Q_OBJECT

private slots:
    void switchedInTheSettingsAndPrintedInThePdf()
    {
        SKIP_WITHOUT_PDF_READERS();
        ShellFixture shell;
        shell.startWithDocuments({ { u"1"_s } });
        fillFirstDocument(shell);
        QCOMPARE(decodedQr(savedPdf(shell, u"off.pdf"_s)), QByteArray());

        auto *box = shell.windows->form9().findChild<QCheckBox *>(u"CheckBoxPaymentQr"_s);
        QVERIFY(box);
        QCOMPARE(box->text(), u"QR-код для оплаты (ГОСТ Р 56042-2014)"_s);
        box->click();
        QVERIFY(app::readPaymentQrOption(shell.ws->programDir));

        const QByteArray expected
            = paymentqr::buildPayload(paymentqr::fieldsFromBlocks([&](const QString &alias) {
                  return blockOfFirstDocument(shell, alias);
              })).bytes;
        QVERIFY(!expected.isEmpty());
        QCOMPARE(decodedQr(savedPdf(shell, u"on.pdf"_s)), expected);

        // Without the recipient's account there is no code, and the status bar says why.
        const QList<printform::Tar> &blocks = shell.ws->printForm.blocks();
        for (int k = 0; k < blocks.size(); ++k) {
            if (blocks.at(k).Alias == u"<Сч.N5>"_s)
                shell.ws->registerTable.setCell(k, 1, QString());
        }
        QCOMPARE(decodedQr(savedPdf(shell, u"noaccount.pdf"_s)), QByteArray());
        QCOMPARE(shell.main().statusBar()->currentMessage(),
            u"QR-код для оплаты не напечатан: не указан счёт получателя"_s);

        box->click();
        QVERIFY(!app::readPaymentQrOption(shell.ws->programDir));
        QCOMPARE(shell.errors(), QStringList());
    }
};

QTEST_MAIN(TestPaymentQr)
#include "tst_payment_qr.moc"
