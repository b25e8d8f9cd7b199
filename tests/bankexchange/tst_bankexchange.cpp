// SPDX-License-Identifier: GPL-3.0-or-later
// Writing payment orders for a bank's client program and reading them back.
#include "bankexchange/amount.h"
#include "bankexchange/exchangereader.h"
#include "bankexchange/exchangewriter.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using namespace bankexchange;

namespace {

// Builds a document from alias and text pairs. An alias that is not listed stays absent from
// fields instead of being stored empty.
ExchangeDocument document(
    QDate date, std::initializer_list<std::pair<const char16_t *, const char16_t *>> fields)
{
    ExchangeDocument doc;
    doc.date = date;
    for (const auto &[alias, text] : fields)
        doc.fields.insert(QString::fromUtf16(alias), QString::fromUtf16(text));
    return doc;
}

// A commercial payment, a single tax payment and one with a purpose of six lines.
QList<ExchangeDocument> threeDocuments()
{
    // Adds the payer's side, which is the same in all three documents. It works on its own copy
    // and hands that back.
    auto withPayer = [](ExchangeDocument doc) {
        doc.fields.insert(QStringLiteral("<ИНН1>"), QStringLiteral("7701234560"));
        doc.fields.insert(QStringLiteral("<КПП1>"), QStringLiteral("770101001"));
        doc.fields.insert(QStringLiteral("<Плательщик>"), QStringLiteral("ООО \"Ромашка\""));
        doc.fields.insert(QStringLiteral("<Сч.N1>"), QStringLiteral("40702810200000012345"));
        doc.fields.insert(QStringLiteral("<Банк плательщика>"), QStringLiteral("ПАО СБЕРБАНК\r\nг. Москва"));
        doc.fields.insert(QStringLiteral("<БИК1>"), QStringLiteral("044525225"));
        doc.fields.insert(QStringLiteral("<СЧ.N2>"), QStringLiteral("30101810400000000225"));
        doc.fields.insert(QStringLiteral("<Вид оп.>"), QStringLiteral("01"));
        doc.fields.insert(QStringLiteral("<Очер.плат.>"), QStringLiteral("5"));
        return doc;
    };
    // The golden files hold exactly these documents, so a changed value here needs both files
    // changed as well. The dates run 18, 20, 19 December: the read-back test compares by position,
    // and a writer that sorted by date would fail it. Other tests pick documents by index, so the
    // order has to stay.
    return {
        withPayer(document(QDate(2026, 12, 18),
            { { u"<Nomer>", u"14" }, { u"<Сумма1>", u"175000-50" }, { u"<ИНН2>", u"7707083893" },
                { u"<КПП2>", u"773601001" }, { u"<Получатель>", u"ПАО \"Поставщик\"" },
                { u"<Сч.N5>", u"40702810738060051258" },
                { u"<Банк получателя>", u"ПАО СБЕРБАНК\r\nг. Москва" }, { u"<БИК2>", u"044525225" },
                { u"<Сч.N4>", u"30101810400000000225" }, { u"<Код>", u"0" },
                { u"<Назначение платежа>",
                    u"Оплата по счету № 117 от 15.12.2026 за бумагу\r\nВ том числе НДС 20 % - 29250-08" } })),
        withPayer(document(QDate(2026, 12, 20),
            { { u"<Nomer>", u"15" }, { u"<Сумма1>", u"30000=" }, { u"<ИНН2>", u"7727406020" },
                { u"<КПП2>", u"770701001" }, { u"<Получатель>", u"Казначейство России (ФНС России)" },
                { u"<Сч.N5>", u"03100643000000018500" },
                { u"<Банк получателя>", u"ОКЦ № 7 ГУ Банка России по ЦФО//УФК по Тульской области, г Тула" },
                { u"<БИК2>", u"017003983" }, { u"<Сч.N4>", u"40102810445370000059" }, { u"<Код>", u"0" },
                { u"<210>", u"01 " }, { u"<45>", u"18201061201010000510" }, { u"<30>", u"0" },
                { u"<10>", u"0 " }, { u"<25>", u"0" }, { u"<35>", u"0" }, { u"<252>", u"0" },
                { u"<Назначение платежа>", u"Единый налоговый платеж" } })),
        withPayer(document(QDate(2026, 12, 19),
            { { u"<Nomer>", u"16" }, { u"<Сумма1>", u"1250=" }, { u"<ИНН2>", u"500100732259" },
                { u"<Получатель>", u"ИП Иванов Иван Иванович" }, { u"<Сч.N5>", u"40802810101300049173" },
                { u"<Банк получателя>", u"АО \"АЛЬФА-БАНК\"\r\nг. Москва" }, { u"<БИК2>", u"044525593" },
                { u"<Сч.N4>", u"30101810200000000593" }, { u"<Код>", u"0" },
                { u"<Назначение платежа>",
                    u"Оплата по договору 5\r\nза декабрь\r\nаренда склада\r\nи офиса\r\n"
                    u"коммунальные платежи\r\nНДС не облагается" } })),
    };
}

// The creation time is fixed, because the golden files are compared byte for byte and a current
// time would differ on each run.
ExchangeHeader header(Encoding encoding)
{
    return { encoding, QStringLiteral("Tarnwick 1.0.5"), QDateTime(QDate(2026, 12, 20), QTime(10, 15, 0)) };
}

// Reads without text mode, so the line ends arrive as they are stored. TESTS_SOURCE_DIR must be a
// string literal from the build, since it is joined to the path at compile time. A missing file
// ends the whole run through qFatal, as QVERIFY cannot leave a function that returns a value.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(TESTS_SOURCE_DIR "/golden/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("golden file %s is missing", qPrintable(name));
    return file.readAll();
}

} // namespace

class TestBankExchange : public QObject {
    Q_OBJECT

private slots:
    void writesTheGoldenFile_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("file");
        QTest::newRow("Windows") << int(Encoding::Windows) << QStringLiteral("three-cp1251.txt");
        QTest::newRow("DOS") << int(Encoding::Dos) << QStringLiteral("three-cp866.txt");
    }

    void writesTheGoldenFile()
    {
        QFETCH(int, encoding);
        QFETCH(QString, file);
        const ExchangeFile written = writeExchange(threeDocuments(), header(Encoding(encoding)));
        QCOMPARE(written.bytes, golden(file));
        // The lists hold positions in the input, not order numbers. An empty fitted list means
        // that no text had to be altered for either code page.
        QCOMPARE(written.written, (QList<qsizetype> { 0, 1, 2 }));
        QCOMPARE(written.fitted, QList<qsizetype>());
    }

    // Uses the same rows, but the test fetches only the file name: readExchange gets no encoding
    // and has to find it out from the bytes.
    void goldenFilesReadBackIntoTheSameDocuments_data() { writesTheGoldenFile_data(); }

    void goldenFilesReadBackIntoTheSameDocuments()
    {
        QFETCH(QString, file);
        const QList<ExchangeDocument> read = readExchange(golden(file)).documents;
        const QList<ExchangeDocument> written = threeDocuments();
        QCOMPARE(read.size(), written.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            QCOMPARE(read.at(i).date, written.at(i).date);
            // Goes through the fields that were written, so extra fields from the reader would
            // pass unnoticed. Outer blanks do not survive the file, hence the trimmed comparison:
            // "01 " comes back as "01". Line breaks inside bank names and purposes do have to come
            // back.
            for (auto it = written.at(i).fields.cbegin(); it != written.at(i).fields.cend(); ++it)
                QCOMPARE(read.at(i).fields.value(it.key()), it.value().trimmed());
        }
    }

    // The header says Windows while the literal is UTF-8, so the reader has to go by the bytes and
    // not by that line alone. The account section and the bank order are passed over, leaving the
    // one payment order, number 7. Its payer line loses the leading ИНН and number, and the whole
    // sum 840 turns into "840=".
    void readsUtf8AndStatementsSkippingOtherSections()
    {
        const QByteArray text
            = "1CClientBankExchange\r\nВерсияФормата=1.03\r\nКодировка=Windows\r\n"
              "СекцияРасчСчет\r\nНачальныйОстаток=100.00\r\nКонецРасчСчет\r\n"
              "СекцияДокумент=Банковский ордер\r\nНомер=1\r\nКонецДокумента\r\n"
              "СекцияДокумент=Платежное поручение\r\nНомер=7\r\nДата=01.12.2026\r\nСумма=840\r\n"
              "Плательщик=ИНН 7707083893 ПАО Поставщик\r\nНазначениеПлатежа=Возврат\r\n"
              "КонецДокумента\r\nКонецФайла\r\n";
        const QList<ExchangeDocument> docs = readExchange(text).documents;
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.at(0).fields.value(QStringLiteral("<Nomer>")), QStringLiteral("7"));
        QCOMPARE(docs.at(0).fields.value(QStringLiteral("<Сумма1>")), QStringLiteral("840="));
        QCOMPARE(docs.at(0).fields.value(QStringLiteral("<Плательщик>")), QStringLiteral("ПАО Поставщик"));
        QCOMPARE(docs.at(0).fields.value(QStringLiteral("<Назначение платежа>")), QStringLiteral("Возврат"));
    }

    // Each row gives the figures as typed, the text for the bank file, and what that text reads
    // back as. The register writes a dash before the kopecks and "=" after a whole sum. An empty
    // result stands for an amount that could not be read.
    void amounts_data()
    {
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QString>("back");
        QTest::newRow("kopecks") << "1234567-89"
                                 << "1234567.89"
                                 << "1234567-89";
        QTest::newRow("whole") << "123="
                               << "123.00"
                               << "123=";
        // A single digit after the separator counts tens of kopecks: 5 means 50, not 05.
        QTest::newRow("one kopeck digit") << "12-5"
                                          << "12.50"
                                          << "12-50";
        QTest::newRow("comma") << "12,05"
                               << "12.05"
                               << "12-05";
        // The leading dash is the separator with no roubles before it, not a minus sign.
        QTest::newRow("kopecks only") << "-50"
                                      << "0.50"
                                      << "0-50";
        // Digit groups as a user types them go out as plain digits, never as "10 000,00".
        QTest::newRow("digit groups") << "10 000,00"
                                      << "10000.00"
                                      << "10000=";
        // A blank is taken as a group separator only when groups of exactly three digits follow;
        // here there are four.
        QTest::newRow("groups that do not read") << "1 0000"
                                                 << ""
                                                 << "";
        QTest::newRow("not an amount") << "двенадцать"
                                       << ""
                                       << "";
        QTest::newRow("groups of three") << "10 000,00"
                                         << "10000.00"
                                         << "10000=";
        // No-break blanks separate groups just as ordinary ones do.
        QTest::newRow("no-break blanks") << "1\u00A0234\u00A0567-89"
                                         << "1234567.89"
                                         << "1234567-89";
        QTest::newRow("group of two") << "10 00,00"
                                      << ""
                                      << "";
        QTest::newRow("two blanks") << "10  000"
                                    << ""
                                    << "";
    }

    // A bank file never takes blanks or a sign in an amount.
    void amountsBanksRefuse_data()
    {
        // Stricter than the typed side: "175 000.00" has a blank, which amountToExchange would
        // accept between groups. The others fail for a sign, a third decimal digit, a second
        // separator and having no digits.
        QTest::addColumn<QString>("text");
        for (const char *text : { "175 000.00", "-5.00", "1.005", "12,3,4", "" })
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void amountsBanksRefuse()
    {
        QFETCH(QString, text);
        QCOMPARE(amountFromExchange(text), QString());
    }

    // A value goes into the file on its one line, in the code page: what the code page lacks becomes its
    // nearest ASCII character and names the document as changed; a line break or another control
    // character becomes a blank, so that no value splits its line.
    void valuesFitTheirLineAndCodePage_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("changed");
        const int dos = int(Encoding::Dos);
        const int windows = int(Encoding::Windows);
        QTest::newRow("DOS: quotes and dash")
            << dos << u"ООО «Вектор» — филиал"_qs << u"ООО \"Вектор\" - филиал"_qs << true;
        QTest::newRow("DOS: low and high quotes, en dash")
            << dos << u"„Заря“ – 2"_qs << u"\"Заря\" - 2"_qs << true;
        QTest::newRow("DOS holds № and ё") << dos << u"Счёт № 5"_qs << u"Счёт № 5"_qs << false;
        QTest::newRow("Windows holds quotes and dashes")
            << windows << u"ООО «Вектор» — филиал №1"_qs << u"ООО «Вектор» — филиал №1"_qs << false;
        // One character may become several: the rouble sign turns into "руб.". The ellipsis exists
        // in this code page and stays, yet the document counts as changed because of the sign.
        QTest::newRow("Windows: rouble sign, ellipsis kept")
            << windows << u"100 ₽…"_qs << u"100 руб.…"_qs << true;
        QTest::newRow("Windows: letter without a substitute")
            << windows << u"Kėdainiai"_qs << u"K?dainiai"_qs << true;
        // The character takes two UTF-16 units in a QString but has to give a single question
        // mark, not one for each unit.
        QTest::newRow("a character beyond the basic plane is one ?")
            << windows << u"Заря 🌅"_qs << u"Заря ?"_qs << true;
        // The pair \r\n becomes one blank, not two. Turning line breaks or control characters into
        // blanks does not count as a change, so the document is not listed in fitted.
        QTest::newRow("line breaks of every kind")
            << windows << u"Оплата\r\nпо счету\rN 5\nза май"_qs << u"Оплата по счету N 5 за май"_qs << false;
        QTest::newRow("DOS: tab, vertical tab, form feed, next line")
            << dos << u"Оплата\tпо\u000Bсчету\u000CN 5\u0085за май"_qs << u"Оплата по счету N 5 за май"_qs
            << false;
    }

    void valuesFitTheirLineAndCodePage()
    {
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QFETCH(QString, written);
        QFETCH(bool, changed);
        // Every kind of key: the number, the payer's name and bank, the purpose on one and on many lines.
        ExchangeDocument doc = threeDocuments().at(0);
        // One text goes into four fields of different kinds, so the same rule is tried on each of
        // them.
        for (const char16_t *alias :
            { u"<Nomer>", u"<Плательщик>", u"<Банк плательщика>", u"<Назначение платежа>" })
            doc.fields.insert(QString::fromUtf16(alias), text);
        const ExchangeFile file = writeExchange({ doc }, header(Encoding(encoding)));
        // Four altered fields in one document still list its index once.
        QCOMPARE(file.fitted, changed ? QList<qsizetype> { 0 } : QList<qsizetype>());
        const bool dos = Encoding(encoding) == Encoding::Dos;
        const QString lines
            = dos ? platform::cp866::decode(file.bytes) : platform::cp1251::decode(file.bytes);
        // The line breaks on both sides make the match cover the whole line, so a value that was
        // cut short or continued on another line would not be found.
        for (const QString &key : { u"Номер"_qs, u"Плательщик1"_qs, u"НазначениеПлатежа"_qs })
            QVERIFY2(lines.contains(u"\r\n" + key + u'=' + written + u"\r\n"), qPrintable(key));
        // No byte below a blank but the line ends, and as many lines as a document of plain values.
        QVERIFY(std::none_of(file.bytes.cbegin(), file.bytes.cend(),
            [](char b) { return uchar(b) < 0x20 && b != '\r' && b != '\n'; }));
        // A value that spilled over would add a line. The payment at index 1 serves as the
        // measure, since the file has the same number of lines for either document.
        QCOMPARE(file.bytes.count("\r\n"),
            writeExchange({ threeDocuments().at(1) }, header(Encoding(encoding))).bytes.count("\r\n"));
        // Equal counts here and below mean that each \r belongs to a \r\n and so does each \n, so
        // no lone line break is left within a value.
        QCOMPARE(file.bytes.count('\r'), file.bytes.count("\r\n"));
        QCOMPARE(file.bytes.count('\n'), file.bytes.count("\r\n"));
    }

    // The written file names the documents it changed and leaves out the one whose amount cannot be read.
    void exportSaysWhatItChangedAndLeftOut_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::newRow("DOS") << int(Encoding::Dos);
        QTest::newRow("Windows") << int(Encoding::Windows);
    }

    void exportSaysWhatItChangedAndLeftOut()
    {
        QFETCH(int, encoding);
        QList<ExchangeDocument> docs = threeDocuments();
        // Gives each document its own case: a name that only the DOS page has to alter, a sum with
        // two decimal commas that cannot be read, and a sum typed with a digit group that can.
        docs[0].fields.insert(u"<Получатель>"_qs, u"ООО «Вектор» — филиал"_qs);
        docs[1].fields.insert(u"<Сумма1>"_qs, u"30 000,0,0"_qs);
        docs[2].fields.insert(u"<Сумма1>"_qs, u"1 250,00"_qs);
        const ExchangeFile file = writeExchange(docs, header(Encoding(encoding)));
        // The indexes refer to the list passed in and are not renumbered after the left-out
        // document, so a caller can use them to find its own entries.
        QCOMPARE(file.written, (QList<qsizetype> { 0, 2 }));
        QCOMPARE(file.unreadableAmount, QList<qsizetype> { 1 });
        const bool dos = Encoding(encoding) == Encoding::Dos;
        // cp1251 contains the angle quotes and the long dash, so under Windows nothing is changed
        // and the list stays empty.
        QCOMPARE(file.fitted, dos ? QList<qsizetype> { 0 } : QList<qsizetype>());
        const QString text = dos ? platform::cp866::decode(file.bytes) : platform::cp1251::decode(file.bytes);
        QVERIFY(text.contains(dos ? u"\r\nПолучатель1=ООО \"Вектор\" - филиал\r\n"_qs
                                  : u"\r\nПолучатель1=ООО «Вектор» — филиал\r\n"_qs));
        QVERIFY(!text.contains(u"Номер=15"_qs));
        QVERIFY(text.contains(u"\r\nСумма=1250.00\r\n"_qs));
        const QList<ExchangeDocument> back = readExchange(file.bytes).documents;
        QCOMPARE(back.size(), 2);
        // Position 1 in the file is docs[2], because the unreadable document was left out. Its sum
        // went from "1 250,00" to "1250.00" and now reads as "1250=".
        QCOMPARE(back.at(1).fields.value(u"<Сумма1>"_qs), u"1250="_qs);
    }

    // Takes its rows from amounts_data. The second comparison starts from the expected exchange
    // text and not from the first result, so in the unreadable rows it checks that an empty text
    // gives an empty amount.
    void amounts()
    {
        QFETCH(QString, figures);
        QFETCH(QString, exchange);
        QFETCH(QString, back);
        QCOMPARE(amountToExchange(figures), exchange);
        QCOMPARE(amountFromExchange(exchange), back);
    }
};

QTEST_GUILESS_MAIN(TestBankExchange)
#include "tst_bankexchange.moc"
