// SPDX-License-Identifier: GPL-3.0-or-later
// A bank file's documents into the register, and the words of the exchange's results.
#include "app/core/bankdocuments.h"
#include "app/core/exchangesummary.h"
#include "app/core/registerlogic.h"

#include "platform/cp1251.h"
#include "platform/runtimeerror.h"
#include "workspace/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace app;
using namespace Qt::StringLiterals;

namespace {

// Checks how payment documents get into a register, first through DocumentImport alone and then
// from a file through importExchange, and how counts and sums of money are worded. The helpers
// supply both ends: a form names the register's columns, registerWith fills in a small book,
// document and statementOf make the input, and column reads a result back. Cancelled and failed
// imports are judged by comparing the whole register with one that was never touched.
printform::PrintForm shippedForm()
{
    printform::PrintForm form;
    form.LoadPrintForm(QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd"));
    return form;
}

// A register named by the form, holding books' documents by number (an empty one is a free row).
gridtable::GridTable registerWith(const printform::PrintForm &form, const QStringList &numbers)
{
    QStringList aliases;
    for (const printform::Tar &block : form.blocks())
        aliases.append(block.Alias);
    // Row 0 is set apart from the documents, hence the extra row here and the r + 1 below.
    gridtable::GridTable reg(int(aliases.size()), int(numbers.size()) + 1);
    nameColumns(reg, aliases);
    for (int r = 0; r < numbers.size(); ++r) {
        reg.setCell(kNumberColumn, r + 1, numbers.at(r));
        // The free row gets a recipient as well, so what marks it as free is the empty number
        // alone, and a test can see that the old recipient was overwritten.
        reg.setCell(columnNamed(reg, u"Получатель"_s), r + 1, u"Книжный получатель %1"_s.arg(r + 1));
    }
    return reg;
}

// Everything but number and amount is fixed. The INN differs in its last digit from the 7707083893
// used in statementOf, so every document made here draws a warning.
bankexchange::ExchangeDocument document(const QString &number, const QString &amount)
{
    bankexchange::ExchangeDocument doc;
    doc.date = QDate(2026, 12, 15);
    doc.fields = { { u"<Nomer>"_s, number }, { u"<Сумма1>"_s, amount },
        { u"<Получатель>"_s, u"ООО Ромашка"_s }, { u"<ИНН2>"_s, u"7707083894"_s } };
    return doc;
}

// A statement of count payment orders numbered from 1, every field filled, every fifth a tax payment,
// as a bank writes it in Windows-1251.
QByteArray statementOf(int count)
{
    QString text = u"1CClientBankExchange\r\nВерсияФормата=1.03\r\nКодировка=Windows\r\n"
                   u"Отправитель=Бухгалтерия\r\nДокумент=Платежное поручение\r\n"_s;
    for (int i = 1; i <= count; ++i) {
        // One arg() fills every %1, so document i has the number i and the sum i.50; the first
        // comes to 1.50.
        text += u"СекцияДокумент=Платежное поручение\r\nНомер=%1\r\nДата=15.12.2026\r\nСумма=%1.50\r\n"
                u"ПлательщикСчет=40702810738060051258\r\nПлательщик=ИНН 7707083893 ПАО \"Поставщик\"\r\n"
                u"ПлательщикИНН=7707083893\r\nПлательщикКПП=773601001\r\nПлательщикБанк1=ПАО СБЕРБАНК\r\n"
                u"ПлательщикБанк2=г. Москва\r\nПлательщикБИК=044525225\r\n"
                u"ПлательщикКорсчет=30101810400000000225\r\nВидОплаты=01\r\nОчередность=5\r\n"_s.arg(i);
        // Documents 5, 10, 15 and so on are tax payments with the extra budget fields; the others
        // pay an ordinary supplier's invoice.
        if (i % 5 == 0)
            text += u"ПолучательСчет=03100643000000018500\r\nПолучатель1=Казначейство России (ФНС России)\r\n"
                    u"ПолучательИНН=7727406020\r\nПолучательКПП=770801001\r\nПолучательБИК=017003983\r\n"
                    u"ПолучательКорсчет=40102810445370000059\r\nСтатусСоставителя=01\r\n"
                    u"ПоказательКБК=18201061201010000510\r\nОКАТО=45000000\r\nПоказательОснования=ТП\r\n"
                    u"ПоказательПериода=0\r\nПоказательНомера=0\r\nПоказательДаты=0\r\n"
                    u"НазначениеПлатежа=Единый налоговый платеж\r\n"_s;
        else
            text += u"ПолучательСчет=40702810200000012345\r\nПолучатель1=ООО \"Ромашка\"\r\n"
                    u"ПолучательИНН=7701234560\r\nПолучательКПП=770101001\r\nПолучательБанк1=ПАО СБЕРБАНК\r\n"
                    u"ПолучательБИК=044525225\r\nПолучательКорсчет=30101810400000000225\r\n"
                    u"НазначениеПлатежа=Оплата по счету № %1 от 15.12.2026 за бумагу офисную, картриджи и "
                    u"доставку. В том числе НДС 20 % - 29166-67\r\n"_s.arg(i);
        text += u"КонецДокумента\r\n"_s;
    }
    text += u"КонецФайла\r\n"_s;
    // The bytes have to match the "Кодировка=Windows" line in the header of the text.
    return platform::cp1251::encode(text);
}

// Leaves out row 0, so index 0 of the result is row 1 of the register.
QStringList column(const gridtable::GridTable &reg, const QString &name)
{
    QStringList values;
    for (int r = 1; r < reg.rowCount(); ++r)
        values.append(reg.cell(columnNamed(reg, name), r).toString());
    return values;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. As the class with Q_OBJECT sits in a .cpp file, the generated .moc has to be included
// at the end.
class TestExchangeImport : public QObject {
    Q_OBJECT

private slots:
    // Numbers from the file stay; one without a number, or with one the book cannot count, takes the
    // next after every number seen; the free row is filled first.
    void documentsKeepTheirNumbers()
    {
        const printform::PrintForm form = shippedForm();
        gridtable::GridTable reg = registerWith(form, { u"000007"_s, QString(), u"000009"_s });
        platform::Locale locale;
        locale.shortDateFormat = u"dd.MM.yyyy"_s;
        const workspace::AmountFormats formats;
        DocumentImport import(form, reg, 6, locale, formats, {});
        // The amounts come in different spellings: "175000=" and "1=" for whole roubles, "10-50"
        // for ten roubles and fifty kopecks.
        for (const auto &[number, amount] :
            { std::pair { u"117"_s, u"175000="_s }, { QString(), u"10-50"_s }, { u"А-15"_s, u"1="_s } })
            import.add(document(number, amount));
        QCOMPARE(import.finish(1), 5);
        // The first document fills the free second row and keeps 117 as the file has it. The other
        // two go into new rows and are numbered after 117, the highest number seen, not after the
        // book's own 9. "А-15" is replaced, and the numbers given out have six digits like those
        // of the book.
        QCOMPARE(column(reg, u"№"_s),
            (QStringList { u"000007"_s, u"117"_s, u"000009"_s, u"000118"_s, u"000119"_s }));
        QCOMPARE(column(reg, u"Получатель"_s).at(1), u"ООО Ромашка"_s);
        // Index 3 is the second document. The blank at the end belongs to the column's name.
        QCOMPARE(column(reg, u"Дата "_s).at(3), u"15.12.2026"_s);
        QCOMPARE(column(reg, u"Сумма прописью"_s).at(3), u"Десять рублей 50 копеек"_s);
        QCOMPARE(import.added(), 3);
        // The document without a number and the one numbered "А-15".
        QCOMPARE(import.numbered(), 2);
        QCOMPARE(import.withWarnings(), 3); // the recipient's INN fails its control sum

        // Undone, the book is as it was, its free row too.
        const gridtable::GridTable before = registerWith(form, { u"000007"_s, QString(), u"000009"_s });
        gridtable::GridTable again = before;
        DocumentImport cancelled(form, again, 6, locale, formats, {});
        // Far more documents than free rows, so undo() has to remove added rows as well as restore
        // the filled one. It is called without finish() before it.
        for (int i = 0; i < 3000; ++i)
            cancelled.add(document(QString(), u"1="_s));
        cancelled.undo();
        QVERIFY(again == before);
    }

    // The file is read on a thread of its own while the register is written here: the documents
    // arrive in file order, progress is asked on this thread, and a stop or an unreadable file
    // leaves the book as it was.
    void aReadFileIsAddedInOrderOrNotAtAll_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("stopAfter"); // calls of progress before it stops the import; -1: never
        QTest::addColumn<QString>("error");
        // The counter in progress starts at 1, so -1 never matches and the import runs to its end.
        QTest::newRow("whole") << statementOf(1500) << -1 << QString();
        QTest::newRow("stopped") << statementOf(1500) << 2 << QString();
        QTest::newRow("not an exchange file")
            << QByteArray("Выписка за декабрь\r\nНомер=1\r\n") << -1
            << u"Строка 1: это не файл обмена с банком (нет строки «1CClientBankExchange»)"_s;
    }

    void aReadFileIsAddedInOrderOrNotAtAll()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, stopAfter);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"kl_to_1c.txt"_s);
        QFile out(path);
        // Comparing the count written catches a short write, and the close below flushes the file
        // before the import opens it.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();

        const printform::PrintForm form = shippedForm();
        // The untouched copy is what the register must equal after a failed import.
        const gridtable::GridTable before = registerWith(form, { u"000007"_s, QString() });
        gridtable::GridTable reg = before;
        platform::Locale locale;
        locale.shortDateFormat = u"dd.MM.yyyy"_s;
        const workspace::AmountFormats formats;
        DocumentImport import(form, reg, 6, locale, formats, {});
        int calls = 0;
        bool elsewhere = false;
        const auto progress = [&](qint64, qint64) {
            // Once set, the flag stays set, so a single call from another thread is enough to fail
            // the check after the import.
            elsewhere = elsewhere || QThread::currentThread() != thread();
            // The counter goes up before the comparison: with stopAfter at 2 the first call
            // returns true and the second false, which asks for a stop.
            return ++calls != stopAfter;
        };
        // Stays empty in two cases, when the import throws and when it is stopped. The text in
        // thrown tells them apart, as a stop is expected to leave it empty.
        std::optional<bankexchange::ExchangeReport> report;
        QString thrown;
        try {
            report = importExchange(path, import, progress);
        } catch (const platform::RuntimeError &e) {
            thrown = e.message();
        }
        QCOMPARE(thrown, error);
        QVERIFY(!elsewhere);
        if (!report) {
            import.undo();
            QVERIFY(reg == before);
            return;
        }
        import.finish(1);
        // Document i therefore stands in row i + 1, and the comparison below checks the order and
        // the count at once.
        QStringList numbers = { u"000007"_s }; // the free row after it takes the first document
        for (int i = 1; i <= 1500; ++i)
            numbers.append(QString::number(i));
        QCOMPARE(column(reg, u"№"_s), numbers);
        QCOMPARE(report->documents, 1500);
        QCOMPARE(import.added(), 1500);
        QCOMPARE(column(reg, u"Сумма прописью"_s).at(1), u"Один рубль 50 копеек"_s);
        // The "stopped" case relies on this: it needs at least two calls of progress for a file of
        // this size.
        QVERIFY(calls > 1);
    }

    void countsTakeTheirPluralForm_data()
    {
        // The rows cover the places where Russian plurals turn: 11, 12 and 111 take the form of 5
        // although they end in 1 or 2, while 21 goes with 1 and 103 with 4. The verb changes as
        // well, "Выгружен" for 1 and 21 and "Выгружено" for the rest.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("1") << 1 << u"1 документ"_s << u"Выгружен 1 документ"_s;
        QTest::newRow("4") << 4 << u"4 документа"_s << u"Выгружено 4 документа"_s;
        QTest::newRow("5") << 5 << u"5 документов"_s << u"Выгружено 5 документов"_s;
        QTest::newRow("11") << 11 << u"11 документов"_s << u"Выгружено 11 документов"_s;
        QTest::newRow("12") << 12 << u"12 документов"_s << u"Выгружено 12 документов"_s;
        QTest::newRow("21") << 21 << u"21 документ"_s << u"Выгружен 21 документ"_s;
        QTest::newRow("103") << 103 << u"103 документа"_s << u"Выгружено 103 документа"_s;
        QTest::newRow("111") << 111 << u"111 документов"_s << u"Выгружено 111 документов"_s;
        QTest::newRow("0") << 0 << u"0 документов"_s << u"Выгружено 0 документов"_s;
    }

    void countsTakeTheirPluralForm()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QCOMPARE(documentCount(count), text);
        ExportSummary s;
        s.written = count;
        // Only the beginning is compared, as the summary may go on after the sum. The sum is zero
        // because only the count was set.
        QVERIFY(exportSummaryText(s).startsWith(summary + u" на сумму 0,00 ₽"));
    }

    void moneyIsWrittenInGroups_data()
    {
        // The input has a decimal point, the output a decimal comma and a no-break space between
        // groups of three digits. "12,3" with a comma does not count as an amount and gives zero.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("money");
        QTest::newRow("groups") << u"250320.00"_s << u"250\u00A0320,00 ₽"_s;
        QTest::newRow("kopecks") << u"0.05"_s << u"0,05 ₽"_s;
        QTest::newRow("millions") << u"1234567.89"_s << u"1\u00A0234\u00A0567,89 ₽"_s;
        QTest::newRow("three digits") << u"999.10"_s << u"999,10 ₽"_s;
        QTest::newRow("not an amount") << u"12,3"_s << u"0,00 ₽"_s;
    }

    void moneyIsWrittenInGroups()
    {
        QFETCH(QString, amount);
        QFETCH(QString, money);
        // Each row passes through both functions, so a failure can come from reading the amount or
        // from writing it.
        QCOMPARE(moneyText(kopecksOf(amount)), money);
    }
};

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestExchangeImport)
#include "tst_exchange_import.moc"
