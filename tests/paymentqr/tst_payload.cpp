// SPDX-License-Identifier: GPL-3.0-or-later
// The payment string of commercial and budget payments, its separator, its sizes and character
// sets, and the documents that get no code.
#include "paymentqr/payload.h"
#include "paymentqr/qrsymbol.h"
#include "platform/cp1251.h"

#include <QTest>

using namespace Qt::StringLiterals;
using paymentqr::PaymentFields;

namespace {

// Feeds payment fields to buildPayload and checks the bytes meant for the QR code or the reason
// why there are none. Two sample documents, a commercial payment and a tax payment, serve as
// inputs, and most other rows change a field or a few in a copy of the commercial one. Accepted
// documents must have the expected header, body and an encodable symbol; refused ones must have no
// bytes and a message for the user.
PaymentFields supplier()
{
    PaymentFields f;
    f.recipientName = u"ООО «Три кита»"_s;
    f.recipientAccount = u"40702810138250123017"_s;
    f.recipientBank = u"ПАО СБЕРБАНК г. Москва"_s;
    f.recipientBik = u"044525225"_s;
    f.recipientCorrAccount = u"30101810400000000225"_s;
    f.recipientInn = u"6200098765"_s;
    f.recipientKpp = u"620001001"_s;
    f.payerInn = u"7712345678"_s;
    f.amount = u"1000-00"_s;
    f.purpose = u"Оплата по счету № 15 от 01.02.2026, НДС не облагается"_s;
    return f;
}

// The single tax payment to the treasury, with the requisites of the research note on tax fields.
PaymentFields singleTaxPayment()
{
    PaymentFields f;
    f.recipientName = u"Казначейство России (ФНС России)"_s;
    f.recipientAccount = u"03100643000000018500"_s;
    // Longer than the bank name may be in the code, so the expected string keeps its first 45
    // characters and stops in the middle of a word, at "Тульск".
    f.recipientBank = u"ОКЦ № 7 ГУ Банка России по ЦФО//УФК по Тульской области, г Тула"_s;
    f.recipientBik = u"017003983"_s;
    f.recipientCorrAccount = u"40102810445370000059"_s;
    f.recipientInn = u"7727406020"_s;
    f.recipientKpp = u"770701001"_s;
    f.payerInn = u"7712345678"_s;
    f.amount = u"123456789-05"_s;
    f.purpose = u"Единый налоговый платеж"_s;
    // From here on come the fields that supplier() leaves unset. Unset fields add no key to the
    // string, while a "0" is a value like any other and must be written, as in OKTMO=0.
    f.payerStatus = u"01"_s;
    f.kbk = u"18201061201010000510"_s;
    f.oktmo = u"0"_s;
    f.basis = u"0"_s;
    f.period = u"0"_s;
    f.basisNumber = u"0"_s;
    f.basisDate = u"0"_s;
    f.uin = u"0"_s;
    return f;
}

} // namespace

// Lets QtTest store the struct in a data column and fetch it again. The macro has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(PaymentFields)

class TestPayload : public QObject {
    Q_OBJECT

private slots:
    void strings_data()
    {
        QTest::addColumn<PaymentFields>("fields");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("header");

        // The expected text is the body after the seven header bytes, starting with the separator.
        // The amount loses its dash and becomes kopecks: 1000-00 turns into Sum=100000.
        QTest::newRow("commercial")
            << supplier()
            << u"|Name=ООО «Три кита»|PersonalAcc=40702810138250123017|BankName=ПАО СБЕРБАНК г. "
               u"Москва|BIC=044525225|CorrespAcc=30101810400000000225|Sum=100000|Purpose=Оплата по "
               u"счету № 15 от 01.02.2026, НДС не облагается|PayeeINN=6200098765|KPP=620001001|"
               u"PayerINN=7712345678"_s
            << QByteArray("ST00011");
        QTest::newRow("single tax payment")
            << singleTaxPayment()
            << u"|Name=Казначейство России (ФНС России)|PersonalAcc=03100643000000018500|BankName=ОКЦ № 7 ГУ "
               u"Банка России по ЦФО//УФК по "
               u"Тульск|BIC=017003983|CorrespAcc=40102810445370000059|Sum=12345678905|"
               u"Purpose=Единый налоговый платеж|PayeeINN=7727406020|KPP=770701001|PayerINN=7712345678|"
               u"DrawerStatus=01|CBC=18201061201010000510|OKTMO=0|PaytReason=0|TaxPeriod=0|DocNo=0|DocDate=0|UIN=0"_s
            << QByteArray("ST00011");

        // A | inside a value would be read as the end of that value. The whole string therefore
        // moves to # as its separator, and the purpose keeps its | unchanged.
        PaymentFields separator = supplier();
        separator.purpose = u"Оплата | по счету 15"_s;
        QTest::newRow("separator in a value")
            << separator
            << u"#Name=ООО «Три кита»#PersonalAcc=40702810138250123017#BankName=ПАО СБЕРБАНК г. Москва#"
               u"BIC=044525225#CorrespAcc=30101810400000000225#Sum=100000#Purpose=Оплата | по счету 15#"
               u"PayeeINN=6200098765#KPP=620001001#PayerINN=7712345678"_s
            << QByteArray("ST00011");

        // The name is cut from 200 to 160 characters. In the purpose the line break first shrinks
        // to one space, so the limit of 210 leaves 150 + 1 + 59 characters. The amount gives
        // fourteen digits once its dash is gone.
        PaymentFields longValues = supplier();
        longValues.recipientName = QString(200, u'Ж');
        longValues.purpose = QString(150, u'а') + u"\r\n"_s + QString(150, u'б');
        longValues.amount = u"999999999999-99"_s;
        QTest::newRow("over-long values cut to their sizes") << longValues
                                                             << u"|Name="_s + QString(160, u'Ж')
                + u"|PersonalAcc=40702810138250123017|BankName=ПАО СБЕРБАНК г. Москва|BIC=044525225|"
                  u"CorrespAcc=30101810400000000225|Sum=99999999999999|Purpose="_s
                + QString(150, u'а') + u' ' + QString(59, u'б')
                + u"|PayeeINN=6200098765|KPP=620001001|PayerINN=7712345678"_s
                                                             << QByteArray("ST00011");

        // The letter ő has no place in Windows-1251, so the whole body changes to UTF-8, and the
        // last header digit becomes 2 to tell the reader so.
        PaymentFields utf8 = supplier();
        utf8.recipientName = u"ООО «Őrség»"_s;
        QTest::newRow("a character Windows-1251 lacks")
            << utf8
            << u"|Name=ООО «Őrség»|PersonalAcc=40702810138250123017|BankName=ПАО СБЕРБАНК г. Москва|"
               u"BIC=044525225|CorrespAcc=30101810400000000225|Sum=100000|Purpose=Оплата по счету № 15 от "
               u"01.02.2026, НДС не облагается|PayeeINN=6200098765|KPP=620001001|PayerINN=7712345678"_s
            << QByteArray("ST00012");
    }
    void strings()
    {
        QFETCH(PaymentFields, fields);
        QFETCH(QString, expected);
        QFETCH(QByteArray, header);
        const paymentqr::Payload payload = paymentqr::buildPayload(fields);
        // An empty reason marks success; on failure the reason itself is printed as the test
        // message.
        QVERIFY2(payload.reason.isEmpty(), qPrintable(payload.reason));
        QCOMPARE(payload.bytes.left(7), header);
        // The header was compared with the row just above, so it can be relied on to choose the
        // decoder. Comparing decoded text keeps the expected strings readable in the table.
        const QString body = header == "ST00012" ? QString::fromUtf8(payload.bytes.mid(7))
                                                 : platform::cp1251::decode(payload.bytes.mid(7));
        QCOMPARE(body, expected);
        // A correct string is of use only if it fits a symbol, so the encoder must accept the
        // bytes too; an empty result means it did not.
        QVERIFY(!paymentqr::QrSymbol::encode(payload.bytes).isEmpty());
    }

    // Each row spoils one field of a document that otherwise gets a code, so the refusal can be
    // traced to that field.
    void documentsWithoutACode_data()
    {
        QTest::addColumn<PaymentFields>("fields");
        QTest::addColumn<QString>("reason");
        PaymentFields noAccount = supplier();
        noAccount.recipientAccount.clear();
        QTest::newRow("no account") << noAccount << u"не указан счёт получателя"_s;
        PaymentFields wrongKey = supplier();
        // Differs from the supplier's account only in its last digit, 8 in place of 7. The length
        // and characters stay valid, so only the key check can refuse it.
        wrongKey.recipientAccount = u"40702810138250123018"_s;
        QTest::newRow("account that fails its key") << wrongKey << QString();
        PaymentFields noName = supplier();
        // A name made of blanks must count as missing, just like an empty one.
        noName.recipientName = u"  "_s;
        QTest::newRow("no recipient") << noName << u"не указан получатель"_s;
        PaymentFields noAmount = supplier();
        // The text holds a number, but the currency word after it makes the amount unreadable, and
        // no part of it may be used.
        noAmount.amount = u"10 000,00 руб"_s;
        QTest::newRow("unreadable amount") << noAmount << u"сумма не указана или не читается"_s;
    }
    void documentsWithoutACode()
    {
        QFETCH(PaymentFields, fields);
        QFETCH(QString, reason);
        const paymentqr::Payload payload = paymentqr::buildPayload(fields);
        // A refused document must leave no bytes at all, so that a caller has nothing partial to
        // print.
        QVERIFY(payload.bytes.isEmpty());
        QVERIFY(payload.reason.startsWith(u"QR-код для оплаты не напечатан: "_s));
        // A row with an empty reason checks only the common opening of the message, as the row for
        // the account key does.
        if (!reason.isEmpty())
            QVERIFY2(payload.reason.endsWith(reason), qPrintable(payload.reason));
    }
};

QTEST_GUILESS_MAIN(TestPayload)
#include "tst_payload.moc"
