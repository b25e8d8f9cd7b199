// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange with bank programs: the export's choice and result, import into the book.
#include "shellfixture.h"

#include "bankexchange/exchangereader.h"
#include "editor/requisitemarks.h"

#include "app/exportchoicedialog.h"
#include "platform/cp866.h"
#include "platform/messageboxes.h"

#include <QDateEdit>
#include <QDir>
#include <QRadioButton>

using namespace shelltest;

namespace {

// Drives the export to and import from a bank exchange file through the main window, with message
// boxes, file dialogs and windows answered from scripted queues. Each test builds a book, writes
// cells straight into the register table, queues the answers, triggers a command and then compares
// message texts, register columns or the written file. Answers have to be queued before the
// trigger, since the command asks while it runs. Row 1 is the first document when a cell is set,
// whereas lists from registerColumn start at index 0, so at(2) is table row 3.
void setCell(ShellFixture &f, int row, const QString &column, const QString &text)
{
    gridtable::GridTable &reg = f.ws->registerTable;
    reg.setCell(app::columnNamed(reg, column), row, text);
}

// Two documents of the book "Касса"; the first has a payer INN with a wrong control digit.
void startWithTwoDocuments(ShellFixture &f)
{
    f.startWithDocuments({ { u"000007"_qs, u"18.12.2026"_qs, u"ООО Поставщик"_qs, QString() },
        { u"000008"_qs, u"19.12.2026"_qs, u"АО Подрядчик"_qs, QString() } });
    // The last digit of a ten-digit INN is a check over the first nine: 7·2 + 7·4 + 0·10 + 7·3 +
    // 0·5 + 8·9 + 3·4 + 8·6 + 9·8 = 267, and 267 mod 11 = 3. So 7707083893 passes and the 4 here
    // fails.
    setCell(f, 1, u"ИНН1"_qs, u"7707083894"_qs);
    // The register puts kopecks after a dash and ends a round sum with an equals sign: 1500-50 is
    // 1500 roubles 50 kopecks, 200= is 200 roubles.
    setCell(f, 1, u"Сумма"_qs, u"1500-50"_qs);
    setCell(f, 2, u"ИНН1"_qs, u"7707083893"_qs);
    setCell(f, 2, u"Сумма"_qs, u"200="_qs);
    // The cells were changed in the table, not in the grid, so the view is rebuilt before its rows
    // are selected for the export.
    f.main().RebuildView();
    f.grid().selectAll();
}

} // namespace

// Each test body makes its own ShellFixture, so books, queued answers and recorded messages do not
// carry over from one test to the next.
class TestBankExchangeCommands : public QObject {
    Q_OBJECT

private slots:
    void documentsFailingACheckAreExportedAfterOneQuestion()
    {
        ShellFixture f;
        startWithTwoDocuments(f);

        // "Нет" has to end the command before the save dialog; the empty request list below shows
        // that it went no further than the question.
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBank");
        QCOMPARE(f.errors().size(), 1);
        QVERIFY(f.errors().at(0).contains(u"№ 000007: ИНН плательщика: Неверное контрольное число ИНН"));
        QVERIFY(f.errors().at(0).endsWith(u"Выгрузить всё равно?"));
        QVERIFY(f.ui.scriptedDialogs.saveFiles.requests().isEmpty());

        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");
        // Request 0 belongs to this second run, because the refused run asked for no file.
        QCOMPARE(f.ui.scriptedDialogs.saveFiles.requests().at(0).fileName, u"1c_to_kl.txt"_qs);
        // The check goes through loadExchange, so it compares fields as the reader returns them:
        // the date as a QDate and the sum in the register's own notation, 200=.
        const QList<bankexchange::ExchangeDocument> written = bankexchange::loadExchange(file).documents;
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(0).fields.value(u"<Nomer>"_qs), u"000007"_qs);
        QCOMPARE(written.at(0).date, QDate(2026, 12, 18));
        QCOMPARE(written.at(1).fields.value(u"<Сумма1>"_qs), u"200="_qs);
    }

    // A whole book of failing documents asks one question short enough for its buttons to show.
    void aLongListOfFailingDocumentsIsCut()
    {
        ShellFixture f;
        QList<QStringList> documents;
        for (int i = 1; i <= 40; ++i)
            documents.append({ QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), u"18.12.2026"_qs,
                u"ООО Поставщик"_qs, QString() });
        f.startWithDocuments(documents);
        // Row and number run together, row 15 holding 000015. The wrong control digit goes into
        // all 40 rows, so no document passes and the list would have 40 entries if it were not
        // cut.
        for (int row = 1; row <= 40; ++row) {
            setCell(f, row, u"ИНН1"_qs, u"7707083894"_qs);
            setCell(f, row, u"Сумма"_qs, u"100="_qs);
        }
        f.main().RebuildView();
        f.grid().selectAll();

        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBank");
        QCOMPARE(f.errors().size(), 1);
        const QString question = f.errors().at(0);
        // The first 15 documents are listed and the others only counted: 40 − 15 = 25. The closing
        // question has to survive the cut, so the end of the text is checked too.
        QVERIFY(question.contains(u"№ 000015: "));
        QVERIFY(!question.contains(u"№ 000016: "));
        QVERIFY(question.contains(u"… и ещё документов: 25"));
        QVERIFY(question.endsWith(u"Выгрузить всё равно?"));
    }

    // Importing a file exported from the same book adds its documents a second time. They are
    // neither renumbered nor dropped as duplicates, so two rows become four.
    void importKeepsTheFilesNumbers()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");

        f.ui.scriptedDialogs.openFiles.enqueue(file);
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.registerColumn(u"№"_qs),
            (QStringList { u"000007"_qs, u"000008"_qs, u"000007"_qs, u"000008"_qs }));
        // The first two entries were in the book before the import; mid(2) leaves just the
        // imported rows.
        QCOMPARE(f.registerColumn(u"Получатель"_qs).mid(2),
            (QStringList { u"ООО Поставщик"_qs, u"АО Подрядчик"_qs }));
        // The column's name ends with a space, and it has to be looked up with it.
        QCOMPARE(f.registerColumn(u"Дата "_qs).at(2), u"18.12.2026"_qs);
        QCOMPARE(f.registerColumn(u"Сумма прописью"_qs).at(2), u"Одна тысяча пятьсот рублей 50 копеек"_qs);
    }

    // A row without a number counts as free. The import puts 000007 into row 1 and appends 000008
    // after the existing one, which gives three rows where importKeepsTheFilesNumbers gets four.
    void importFillsAFreeRowFirst()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        // The file is written before the number is blanked, so that it holds both documents.
        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");
        // The first document's row loses its number: a new document would go there.
        setCell(f, 1, u"№"_qs, QString());
        f.ui.scriptedDialogs.openFiles.enqueue(file);
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.registerColumn(u"№"_qs), (QStringList { u"000007"_qs, u"000008"_qs, u"000008"_qs }));
    }

    // The same lookup shows in two places: as a mark in the editor window, and as a line in the
    // export's question, which the user may still answer with "Да".
    void aBikNoBankListHoldsIsAWarning()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        // The shipped directory knows the bank of 044525225, no list knows 044525999.
        editor::RequisiteMarks &marks = f.editorWindow().requisiteMarks();
        auto *bik = f.editorWindow().findChild<QLineEdit *>(u"Edit8"_qs);
        bik->setText(u"044525225"_qs);
        // check() is run after each change of the box, so that reasonAt answers for the BIK just
        // entered. An empty reason means the field has no complaint.
        marks.check();
        QCOMPARE(marks.reasonAt(u"<БИК2>"_qs), QString());
        bik->setText(u"044525999"_qs);
        marks.check();
        QCOMPARE(marks.reasonAt(u"<БИК2>"_qs), u"БИК не найден в справочнике банков"_qs);

        // Document 000008 has a valid INN, so it is this BIK that brings it into the question. No
        // RebuildView follows the change, and the question names the new value all the same.
        setCell(f, 2, u"БИК2"_qs, u"044525999"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBank");
        QVERIFY(
            f.errors().at(0).contains(u"№ 000008: БИК банка получателя: БИК не найден в справочнике банков"));
    }

    void aFileThatIsNoExchangeFileIsRefusedByName()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        f.writeLines(u"kl_to_1c.txt"_qs, { u"Выписка за декабрь"_qs, u"Номер=1"_qs });
        f.ui.scriptedDialogs.openFiles.enqueue(f.path(u"kl_to_1c.txt"_qs));
        trigger(&f.main(), "ImportFromBank");
        // Comparing the whole list also proves that there was one message only. It joins the
        // reason, the path with native separators and the general failure text.
        QCOMPARE(f.errors(),
            QStringList { u"Строка 1: это не файл обмена с банком (нет строки «1CClientBankExchange»)\n"_qs
                + QDir::toNativeSeparators(f.path(u"kl_to_1c.txt"_qs))
                + u"\nНе удалось прочитать файл."_qs });
        QCOMPARE(f.registerColumn(u"№"_qs), (QStringList { u"000007"_qs, u"000008"_qs }));
    }

    void aFileCutInItsOnlyDocumentAddsNothing()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        const QString file = f.path(u"kl_to_1c.txt"_qs);
        f.writeLines(u"kl_to_1c.txt"_qs,
            { u"1CClientBankExchange"_qs, u"СекцияДокумент=Платежное поручение"_qs, u"Номер=1"_qs,
                u"Дата=01.12.2026"_qs, u"Сумма=10"_qs });
        f.ui.scriptedDialogs.openFiles.enqueue(file);
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.errors().size(), 1);
        // Unlike the refusal of a foreign file, this is a normal import result with a count of 0,
        // and the path appears in it as it was given, without native separators.
        QVERIFY(f.errors().at(0).startsWith(u"Загружено 0 документов из файла «"_qs + file + u"»."_qs));
        QVERIFY(f.errors().at(0).contains(u"Конец файла повреждён (со строки 2)"_qs));
        QCOMPARE(f.registerColumn(u"№"_qs), (QStringList { u"000007"_qs, u"000008"_qs }));
    }

    // A statement with a good payment order, one whose amount a bank would refuse, and a bank order.
    void importTakesTheGoodDocumentAndSaysWhatItLeftOut()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        // The bad document below is made by replacing entries of this list by index, so the number
        // has to stay at index 1 and the amount at index 3.
        const QStringList good = { u"СекцияДокумент=Платежное поручение"_qs, u"Номер=117"_qs,
            u"Дата=15.12.2026"_qs, u"Сумма=175000.00"_qs, u"ПлательщикСчет=40702810738060051258"_qs,
            u"ДатаСписано=15.12.2026"_qs, u"Плательщик=ИНН 7707083893 ПАО \"Поставщик\""_qs,
            u"ПлательщикИНН=7707083893"_qs, u"Плательщик1=ПАО \"Поставщик\""_qs,
            u"Плательщик2=40702810738060051258"_qs, u"Плательщик3=ПАО СБЕРБАНК"_qs,
            u"Плательщик4=г. Москва"_qs, u"ПлательщикРасчСчет=40702810738060051258"_qs,
            u"ПлательщикБанк1=ПАО СБЕРБАНК"_qs, u"ПлательщикБанк2=г. Москва"_qs,
            u"ПлательщикБИК=044525225"_qs, u"ПлательщикКорсчет=30101810400000000225"_qs,
            u"ПолучательСчет=40702810200000012345"_qs, u"Получатель=ИНН 7701234560 ООО \"Ромашка\""_qs,
            u"ПолучательИНН=7701234560"_qs, u"Получатель1=ООО \"Ромашка\""_qs, u"ПолучательКПП=770101001"_qs,
            u"ПолучательБанк1=ПАО СБЕРБАНК"_qs, u"ПолучательБанк2=г. Москва"_qs,
            u"ПолучательБИК=044525225"_qs, u"ПолучательКорсчет=30101810400000000225"_qs,
            u"ВидПлатежа=Электронно"_qs, u"ВидОплаты=01"_qs, u"Код=0"_qs, u"СтатусСоставителя="_qs,
            u"ПоказательНомера=0"_qs, u"ПоказательДаты=0"_qs, u"Очередность=5"_qs,
            u"НазначениеПлатежа=Оплата по счету № 117 от 15.12.2026 за бумагу офисную. В том числе НДС 20 % - 29166-67"_qs,
            u"КонецДокумента"_qs };
        QStringList bad = good;
        bad[1] = u"Номер=118"_qs;
        // The space between the thousands is what makes the amount unreadable; nothing but this
        // and the number differs from the good document.
        bad[3] = u"Сумма=175 000.00"_qs;
        const QStringList bankOrder = { u"СекцияДокумент=Банковский ордер"_qs, u"Номер=5"_qs,
            u"Дата=15.12.2026"_qs, u"Сумма=12.40"_qs, u"КонецДокумента"_qs };
        const QStringList head = { u"1CClientBankExchange"_qs, u"ВерсияФормата=1.03"_qs,
            u"Кодировка=Windows"_qs, u"Получатель=Бухгалтерский учет"_qs, u"ДатаНачала=15.12.2026"_qs,
            u"ДатаКонца=15.12.2026"_qs, u"РасчСчет=40702810200000012345"_qs };
        f.writeLines(u"kl_to_1c.txt"_qs, head + good + bad + bankOrder + QStringList { u"КонецФайла"_qs });
        // Lines count from 1 and the amount is the fourth line of its document: 7 header lines +
        // 35 lines of the good document + 4 = 46.
        const qsizetype badAmountLine = head.size() + good.size() + 4;

        f.ui.scriptedDialogs.openFiles.enqueue(f.path(u"kl_to_1c.txt"_qs));
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.registerColumn(u"№"_qs), (QStringList { u"000007"_qs, u"000008"_qs, u"117"_qs }));
        // The name is taken from Плательщик1; the line Плательщик would have put "ИНН 7707083893"
        // in front of it.
        QCOMPARE(f.registerColumn(u"Плательщик"_qs).at(2), u"ПАО \"Поставщик\""_qs);
        // Name and city come from two lines of the file, ПлательщикБанк1 and ПлательщикБанк2, and
        // share one cell with a CRLF between them.
        QCOMPARE(f.registerColumn(u"Банк плательщика"_qs).at(2), u"ПАО СБЕРБАНК\r\nг. Москва"_qs);
        QCOMPARE(
            f.registerColumn(u"Сумма прописью"_qs).at(2), u"Сто семьдесят пять тысяч рублей 00 копеек"_qs);
        QCOMPARE(f.registerColumn(u"35"_qs).at(2), QString());
        // The count, the skipped kinds and the errors all come in a single message, so one box
        // tells the whole result.
        QCOMPARE(f.errors().size(), 1);
        const QString result = f.errors().at(0);
        QVERIFY2(result.startsWith(u"Загружен 1 документ из файла «"_qs), qPrintable(result));
        QVERIFY(result.contains(u"Пропущены документы других видов: Банковский ордер — 1."_qs));
        QVERIFY(
            result.contains(u"Пропущено из-за ошибок в файле:\nСтрока %1: неверная сумма «175 000.00»"_qs.arg(
                badAmountLine)));
        // КонецФайла closes the file, so skipped documents alone must not be reported as a damaged
        // ending.
        QVERIFY(!result.contains(u"Конец файла"_qs));
    }

    // With one row selected the export offers the selected document, a period by document date, or all.
    void exportOffersTheSelectedAPeriodOrAll_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("summary");
        // The sums follow from the amounts in the test body. December takes 120000 + 85000 + 45000
        // + 320 = 250320, and all six add 10000 and 1000 for 261320. Thousands are parted by a
        // no-break space, which has to be matched exactly.
        QTest::newRow("selected")
            << u"RadioSelected"_qs << QStringList { u"000002"_qs }
            << u"Выгружен 1 документ на сумму 120\u00A0000,00 ₽"_qs;
        QTest::newRow("December")
            << u"RadioPeriod"_qs << QStringList { u"000002"_qs, u"000003"_qs, u"000004"_qs, u"000005"_qs }
            << u"Выгружено 4 документа на сумму 250\u00A0320,00 ₽"_qs;
        QTest::newRow("all")
            << u"RadioAll"_qs
            << QStringList { u"000001"_qs, u"000002"_qs, u"000003"_qs, u"000004"_qs, u"000005"_qs,
                   u"000006"_qs }
            << u"Выгружено 6 документов на сумму 261\u00A0320,00 ₽"_qs;
    }

    void exportOffersTheSelectedAPeriodOrAll()
    {
        QFETCH(QString, radio);
        QFETCH(QStringList, numbers);
        QFETCH(QString, summary);
        ShellFixture f;
        // The dates test both edges of the period: 01.12 and 31.12 are to be included, 30.11 and
        // 05.01 fall one step outside.
        const QStringList dates = { u"30.11.2026"_qs, u"01.12.2026"_qs, u"10.12.2026"_qs, u"20.12.2026"_qs,
            u"31.12.2026"_qs, u"05.01.2027"_qs };
        const QStringList amounts
            = { u"10000="_qs, u"120000="_qs, u"85000="_qs, u"45000-00"_qs, u"320="_qs, u"1000="_qs };
        QList<QStringList> documents;
        for (int i = 0; i < 6; ++i)
            documents.append(
                { QStringLiteral("00000%1").arg(i + 1), dates.at(i), u"ООО Поставщик"_qs, QString() });
        f.startWithDocuments(documents);
        for (int row = 1; row <= 6; ++row)
            setCell(f, row, u"Сумма"_qs, amounts.at(row - 1));
        f.main().RebuildView();
        // A single current row, where other tests select the whole grid, is what brings up the
        // choice window; row 2 is document 000002.
        f.grid().setCurrentRow(2);

        // The handler runs inside the trigger below. QCOMPARE returns from the lambda alone, so a
        // failed date check leaves the dialog without its click on ButtonOk.
        f.ui.scriptedWindows.enqueue([radio](QWidget *dialog) {
            QCOMPARE(dialog->findChild<QDateEdit *>(u"DateFrom"_qs)->date(), QDate(2026, 12, 1));
            QCOMPARE(dialog->findChild<QDateEdit *>(u"DateTo"_qs)->date(), QDate(2026, 12, 31));
            dialog->findChild<QRadioButton *>(radio)->click();
            dialog->findChild<QAbstractButton *>(u"ButtonOk"_qs)->click();
        });
        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");
        QStringList written;
        for (const bankexchange::ExchangeDocument &doc : bankexchange::loadExchange(file).documents)
            written.append(doc.fields.value(u"<Nomer>"_qs));
        QCOMPARE(written, numbers);
        QCOMPARE(f.errors().constLast(), summary + u"\nФайл: "_qs + file);
    }

    // The DOS export names the document whose quotes and dashes it replaced, leaves out the one
    // whose amount cannot be read, and asks before it replaces a file.
    void exportSaysWhatItChangedLeftOutAndReplaces()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        // With the INN corrected no document fails a check, so the one box the first run has to
        // answer is the question about replacing the file.
        setCell(f, 1, u"ИНН1"_qs, u"7707083893"_qs);
        setCell(f, 1, u"Получатель"_qs, u"ООО «Вектор» — филиал"_qs);
        setCell(f, 2, u"Сумма"_qs, u"12,3,4"_qs);
        f.main().RebuildView();
        f.grid().selectAll();
        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.writeLines(u"1c_to_kl.txt"_qs, { u"старый файл"_qs });

        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBankDos");
        QCOMPARE(f.errors(),
            QStringList {
                u"Файл \"%1\" уже существует. Заменить его?"_qs.arg(QDir::toNativeSeparators(file)) });
        // After "Нет" the old content has to be untouched, which shows that the file is not opened
        // for writing before the question.
        QCOMPARE(f.lines(u"1c_to_kl.txt"_qs), QStringList { u"старый файл"_qs });

        // No box answer is queued for this run, and the file is replaced all the same. The sum in
        // the result counts the written document alone, 1500-50.
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBankDos");
        QCOMPARE(f.errors().constLast(),
            u"Выгружен 1 документ на сумму 1\u00A0500,50 ₽\nФайл: "_qs + file
                + u"\n\nЗнаки, которых нет в кодировке DOS, заменены близкими (« » → \", — → -) в "
                  u"документах:\n"
                  u"№ 000007\n\nНе выгружены, сумма не читается:\n№ 000008 («12,3,4»)"_qs);
        // The raw bytes are decoded here instead of going through loadExchange, because the point
        // is the encoding: CP866 has no « » or —, so the plain quotes and the hyphen must be in
        // the file itself.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = platform::cp866::decode(written.readAll());
        QVERIFY(text.contains(u"\r\nПолучатель1=ООО \"Вектор\" - филиал\r\n"_qs));
        QVERIFY(!text.contains(u"Номер=000008"_qs));
    }
};

QTEST_MAIN(TestBankExchangeCommands)
#include "tst_bank_exchange.moc"
