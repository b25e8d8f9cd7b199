// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the files banks and accounting programs really write: damaged ends, kinds, names, bad values.
#include "bankexchange/exchangereader.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/runtimeerror.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bankexchange;

namespace {

// Builds exchange files in memory line by line and checks what readExchange makes of them: the
// documents kept, the notes with their line numbers, the other kinds counted and the line where a
// damaged end begins. The four header lines and the five of a section give the text, bytesOf turns
// it into bytes, and numbersOf, notesOf and kindsOf flatten the answer into strings that compare
// in one step. Since the tables name lines by number, a line added to the header or to a section
// shifts those expectations. Larger inputs check long values, code pages and stopping halfway.
const QStringList header = { u"1CClientBankExchange"_qs, u"ВерсияФормата=1.03"_qs, u"Кодировка=Windows"_qs,
    u"Документ=Платежное поручение"_qs };

// Five lines: the section, its number, date and amount, its end.
QStringList section(const QString &number, const QString &amount = u"100.00"_qs,
    const QString &date = u"01.12.2026"_qs, const QString &kind = u"Платежное поручение"_qs)
{
    return { u"СекцияДокумент="_qs + kind, u"Номер="_qs + number, u"Дата="_qs + date, u"Сумма="_qs + amount,
        u"КонецДокумента"_qs };
}

// Encodes in Windows-1251, as the header declares, and ends the last line too. Bytes appended to
// the result therefore begin a new line, which the rows with a damaged end rely on.
QByteArray bytesOf(const QStringList &lines, const QByteArray &end = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::cp1251::encode(line) + end;
    return bytes;
}

// Keeps the reader's order with one entry for each document, so a single comparison catches a
// document lost, repeated or out of place.
QStringList numbersOf(const QList<ExchangeDocument> &documents)
{
    QStringList numbers;
    for (const ExchangeDocument &doc : documents)
        numbers.append(doc.fields.value(u"<Nomer>"_qs));
    return numbers;
}

// Number and text go into one string, so a note with the right words on the wrong line fails as
// well.
QStringList notesOf(const QList<LineNote> &notes)
{
    QStringList lines;
    for (const LineNote &note : notes)
        lines.append(QStringLiteral("Строка %1: %2").arg(note.line).arg(note.text));
    return lines;
}

// Follows the report's order, so the expected string fixes that order along with the counts. An
// empty list gives an empty string.
QString kindsOf(const QList<OtherKind> &kinds)
{
    QStringList parts;
    for (const OtherKind &k : kinds)
        parts.append(QStringLiteral("%1 — %2").arg(k.kind).arg(k.count));
    return parts.join(u", ");
}

// Places the keys inside an otherwise complete section: its first four lines before them, its end
// line after them. Success goes out through ok because QVERIFY returns no value and can't be used
// in a function that returns a document. Without a document the result is a default one, so
// callers check ok first.
ExchangeDocument onlyDocument(const QStringList &keys, bool *ok)
{
    const ExchangeContent read = readExchange(bytesOf(
        header + section(u"1"_qs).mid(0, 4) + keys + QStringList { u"КонецДокумента"_qs, u"КонецФайла"_qs }));
    *ok = read.documents.size() == 1;
    return read.documents.value(0);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row; QFETCH must use the column names and types given to
// addColumn.
class TestExchangeReader : public QObject {
    Q_OBJECT

private slots:
    // A row that loses a document must also say where it went: a note in skipped, a kind in
    // otherKinds or a line in damagedEnd.
    void keepsEveryDocumentItCanRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QString>("otherKinds");
        QTest::addColumn<int>("damagedEnd"); // 0: the file ends as it should
        const QStringList end = { u"КонецФайла"_qs };
        const QStringList two = section(u"1"_qs) + section(u"2"_qs);

        QTest::newRow("whole file") << bytesOf(header + two + end) << QStringList { u"1"_qs, u"2"_qs }
                                    << QStringList() << QString() << 0;
        QTest::newRow("LF line ends") << bytesOf(header + two + end, "\n") << QStringList { u"1"_qs, u"2"_qs }
                                      << QStringList() << QString() << 0;
        QTest::newRow("CR line ends") << bytesOf(header + two + end, "\r") << QStringList { u"1"_qs, u"2"_qs }
                                      << QStringList() << QString() << 0;
        // Four header lines and two sections make 14, so the broken line is the 15th. Both
        // documents ended before it and are kept.
        QTest::newRow("garbled last line")
            << bytesOf(header + two) + "\xCA\xEE\xED\xE5\xF6\xCF\x3F\xFF" << QStringList { u"1"_qs, u"2"_qs }
            << QStringList() << QString() << 15;
        QTest::newRow("cut in the last document")
            << bytesOf(header + section(u"1"_qs) + section(u"2"_qs).first(2)) + "Дата=01.1"
            << QStringList { u"1"_qs } << QStringList() << QString() << 10;
        // The nine lines present are whole, so the damage is the line that should follow them, the
        // 10th.
        QTest::newRow("no end line") << bytesOf(header + section(u"1"_qs)) << QStringList { u"1"_qs }
                                     << QStringList() << QString() << 10;
        // The section line is there with an empty value, and the kind comes from the header's
        // fourth line.
        QTest::newRow("section without a kind takes the header's")
            << bytesOf(header + section(u"1"_qs, u"100.00"_qs, u"01.12.2026"_qs, QString()) + end)
            << QStringList { u"1"_qs } << QStringList() << QString() << 0;
        // first(3) drops that fourth header line, so no kind can be found. The section is counted
        // among the other kinds and gets no note in skipped.
        QTest::newRow("section without a kind, header without one")
            << bytesOf(header.first(3) + section(u"1"_qs, u"100.00"_qs, u"01.12.2026"_qs, QString()) + end)
            << QStringList() << QStringList() << u"вид не указан — 1"_qs << 0;
        QTest::newRow("ё, case and blanks in the kind")
            << bytesOf(header + section(u"1"_qs, u"100.00"_qs, u"01.12.2026"_qs, u"Платёжное  поручение"_qs)
                   + section(u"2"_qs, u"100.00"_qs, u"01.12.2026"_qs, u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ"_qs) + end)
            << QStringList { u"1"_qs, u"2"_qs } << QStringList() << QString() << 0;
        // The first and third sections differ only in case and count as one kind, shown in the
        // spelling met first. Their amounts and dates are good, so the kind alone keeps them out.
        QTest::newRow("other kinds skipped and counted")
            << bytesOf(header + section(u"1"_qs, u"5.00"_qs, u"01.12.2026"_qs, u"Банковский ордер"_qs)
                   + section(u"2"_qs, u"5.00"_qs, u"01.12.2026"_qs, u"Платежное требование"_qs)
                   + section(u"3"_qs, u"5.00"_qs, u"01.12.2026"_qs, u"банковский ордер"_qs) + section(u"4"_qs)
                   + end)
            << QStringList { u"4"_qs } << QStringList()
            << u"Банковский ордер — 2, Платежное требование — 1"_qs << 0;
        // The blank is not taken for a thousands separator. The bad amount costs its own document
        // only: the third one, after it, is still read.
        QTest::newRow("amount with a blank among good documents")
            << bytesOf(
                   header + section(u"1"_qs) + section(u"2"_qs, u"175 000.00"_qs) + section(u"3"_qs) + end)
            << QStringList { u"1"_qs, u"3"_qs }
            << QStringList { u"Строка 13: неверная сумма «175 000.00»"_qs } << QString() << 0;
        QTest::newRow("negative amount")
            << bytesOf(header + section(u"1"_qs, u"-5.00"_qs) + section(u"2"_qs) + end)
            << QStringList { u"2"_qs } << QStringList { u"Строка 8: неверная сумма «-5.00»"_qs } << QString()
            << 0;
        // A third decimal is refused, not rounded, and the note quotes the value as written.
        QTest::newRow("three decimals")
            << bytesOf(header + section(u"1"_qs, u"1.005"_qs) + end) << QStringList()
            << QStringList { u"Строка 8: неверная сумма «1.005»"_qs } << QString() << 0;
        // With an empty value there is nothing to quote, so the note points to the section's first
        // line, 5, instead of the amount's line, 8.
        QTest::newRow("no amount") << bytesOf(header + section(u"1"_qs, QString()) + end) << QStringList()
                                   << QStringList { u"Строка 5: нет суммы"_qs } << QString() << 0;
        // The text has the shape of a date, but February has no 31st day, so the check has to go
        // by the calendar.
        QTest::newRow("not a date") << bytesOf(
            header + section(u"1"_qs, u"1.00"_qs, u"31.02.2026"_qs) + section(u"2"_qs) + end)
                                    << QStringList { u"2"_qs }
                                    << QStringList { u"Строка 7: неверная дата документа «31.02.2026»"_qs }
                                    << QString() << 0;
        QStringList garbled = section(u"1"_qs);
        garbled.insert(2, u"мусор"_qs);
        QTest::newRow("line without a key in a section")
            << bytesOf(header + garbled + section(u"2"_qs) + end) << QStringList { u"2"_qs }
            << QStringList { u"Строка 7: ожидается «Ключ=Значение»"_qs } << QString() << 0;
        QTest::newRow("section without its end")
            << bytesOf(header + section(u"1"_qs).first(4) + section(u"2"_qs) + end) << QStringList { u"2"_qs }
            << QStringList { u"Строка 9: новый раздел до конца предыдущего"_qs } << QString() << 0;
        QTest::newRow("stray line between sections")
            << bytesOf(
                   header + section(u"1"_qs) + QStringList { u"КонецДокумента"_qs } + section(u"2"_qs) + end)
            << QStringList { u"1"_qs, u"2"_qs }
            << QStringList { u"Строка 10: непонятная строка «КонецДокумента» пропущена"_qs } << QString()
            << 0;
    }

    void keepsEveryDocumentItCanRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, skipped);
        QFETCH(QString, otherKinds);
        QFETCH(int, damagedEnd);
        const ExchangeContent read = readExchange(file);
        QCOMPARE(numbersOf(read.documents), numbers);
        QCOMPARE(read.report.documents, numbers.size());
        QCOMPARE(notesOf(read.report.skipped), skipped);
        QCOMPARE(kindsOf(read.report.otherKinds), otherKinds);
        // Lines are counted from 1, so 0 can stand for an end without damage.
        QCOMPARE(read.report.damagedEnd.value_or(0), qsizetype(damagedEnd));
    }

    void filesThatAreNoExchangeFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("another file") << QByteArray(
            "Привет\r\n") << u"Строка 1: это не файл обмена с банком (нет строки «1CClientBankExchange»)"_qs;
        // A file of nothing but line ends counts as empty, and gets another message than a file
        // with foreign text.
        QTest::newRow("empty") << QByteArray("\r\n\r\n") << u"Строка 1: файл пуст"_qs;
    }

    void filesThatAreNoExchangeFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            readExchange(file);
            // Reached only when no exception came, which is the failure here.
            QFAIL("the file was read");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    // Plain names however each producer writes them; never the account or the bank of a statement.
    void namesAsEachProducerWritesThem_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inn");
        // The combined key puts the INN before the name, so the clean name has to come from the
        // key ending in 1. The keys ending in 2 and 3 hold the account and the bank, and either of
        // them in the name fails the row.
        QTest::newRow("bank statement") << QStringList { u"Плательщик=ИНН 7707083893 ПАО \"Поставщик\""_qs,
            u"ПлательщикИНН=7707083893"_qs, u"Плательщик1=ПАО \"Поставщик\""_qs,
            u"Плательщик2=40702810738060051258"_qs, u"Плательщик3=ПАО СБЕРБАНК"_qs,
            u"Плательщик4=г. Москва"_qs }
                                        << u"ПАО \"Поставщик\""_qs << u"7707083893"_qs;
        // Both values must come out of the one combined key: the digits after ИНН, and the rest as
        // the name.
        QTest::newRow("accounting program, combined only")
            << QStringList { u"Плательщик=ИНН 7701234560 ООО \"Ромашка\""_qs } << u"ООО \"Ромашка\""_qs
            << u"7701234560"_qs;
        QTest::newRow("name alone") << QStringList { u"Плательщик=ИП Иванов Иван Иванович"_qs,
            u"ПлательщикИНН=500100732259"_qs }
                                    << u"ИП Иванов Иван Иванович"_qs << u"500100732259"_qs;
        QTest::newRow("first line alone")
            << QStringList { u"Плательщик1=АО \"Подрядчик\""_qs } << u"АО \"Подрядчик\""_qs << QString();
    }

    void namesAsEachProducerWritesThem()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, name);
        QFETCH(QString, inn);
        // The same keys for the payer and, renamed, for the recipient.
        QStringList recipient = keys;
        // Replaces the word wherever it occurs, so keys with a suffix follow: ПлательщикИНН
        // becomes ПолучательИНН. A row's values must not contain the word, or the two sides would
        // expect different names.
        recipient.replaceInStrings(u"Плательщик"_qs, u"Получатель"_qs);
        bool ok = false;
        const ExchangeDocument doc = onlyDocument(keys + recipient, &ok);
        QVERIFY(ok);
        QCOMPARE(doc.fields.value(u"<Плательщик>"_qs), name);
        QCOMPARE(doc.fields.value(u"<ИНН1>"_qs), inn);
        QCOMPARE(doc.fields.value(u"<Получатель>"_qs), name);
        QCOMPARE(doc.fields.value(u"<ИНН2>"_qs), inn);
    }

    void numbersDatesAndBasisFields_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("basisNumber");
        QTest::newRow("commercial: 0 is no number") << QString() << QString();
        // Both rows send the same zeros. The status alone decides whether the number's 0 is kept
        // or leaves the field empty, while field <25> keeps its 0 either way.
        QTest::newRow("tax payment keeps its 0") << u"01"_qs << u"0"_qs;
    }

    void numbersDatesAndBasisFields()
    {
        QFETCH(QString, status);
        QFETCH(QString, basisNumber);
        bool ok = false;
        const ExchangeDocument doc
            = onlyDocument({ u"СтатусСоставителя="_qs + status, u"ПоказательНомера=0"_qs,
                               u"ПоказательДаты=0"_qs, u"ПоказательПериода=0"_qs },
                &ok);
        QVERIFY(ok);
        QCOMPARE(doc.fields.value(u"<Nomer>"_qs), u"1"_qs);
        QCOMPARE(doc.date, QDate(2026, 12, 1));
        QCOMPARE(doc.fields.value(u"<35>"_qs), basisNumber);
        QCOMPARE(doc.fields.value(u"<252>"_qs), basisNumber);
        QCOMPARE(doc.fields.value(u"<25>"_qs), u"0"_qs);
    }

    void aValueLongerThanItsFieldIsCutAndSaid()
    {
        // 1048576 letters at one byte each make a single line of over a million bytes. The
        // document survives with the first 210 letters, and the cut is reported apart from the
        // skipped documents.
        const QString purpose(1 << 20, u'ж');
        const QByteArray file = bytesOf(header + section(u"1"_qs).first(4)
            + QStringList { u"НазначениеПлатежа="_qs + purpose, u"КонецДокумента"_qs, u"КонецФайла"_qs });
        const ExchangeContent read = readExchange(file);
        QCOMPARE(read.documents.size(), 1);
        QCOMPARE(read.documents.at(0).fields.value(u"<Назначение платежа>"_qs), purpose.left(210));
        QCOMPARE(notesOf(read.report.cut),
            QStringList { u"Строка 9: «НазначениеПлатежа» длиннее 210 знаков, обрезано"_qs });
    }

    // The count that makes room for a file's documents, in each code page, across the reader's pieces.
    void sectionsAreCountedInEveryCodePage_data()
    {
        QTest::addColumn<QString>("codePage");
        for (const char *page : { "Windows", "DOS", "UTF-8" })
            QTest::newRow(page) << QString::fromLatin1(page);
    }

    void sectionsAreCountedInEveryCodePage()
    {
        QFETCH(QString, codePage);
        QStringList lines = header;
        // Each third section is of another kind, so 30000 sections hold 10000 bank orders and
        // 20000 payment orders.
        for (int i = 1; i <= 30000; ++i)
            lines += section(QString::number(i), u"100.00"_qs, u"01.12.2026"_qs,
                i % 3 == 0 ? u"Банковский ордер"_qs : u"Платежное поручение"_qs);
        // The UTF-8 row still declares Windows, so the reader has to recognise UTF-8 from the
        // bytes, not from the header.
        lines[2] = u"Кодировка="_qs + (codePage == u"DOS" ? u"DOS"_qs : u"Windows"_qs);
        const QString text = lines.join(u"\r\n") + u"\r\nКонецФайла\r\n";
        const QByteArray bytes = codePage == u"DOS" ? platform::cp866::encode(text)
            : codePage == u"UTF-8"                  ? text.toUtf8()
                                                    : platform::cp1251::encode(text);
        // The shift binds tighter than the comparison, so the limit is 2 MiB. It guards the test's
        // point: a shorter file might not be split into pieces.
        QVERIFY(bytes.size() > 2 << 20);
        const QTemporaryDir dir;
        QFile file(dir.filePath(u"kl_to_1c.txt"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closing writes out what QFile still buffers, before the calls below open the file by its
        // name.
        file.close();
        // Sections are counted whatever their kind, so this number can exceed the documents that
        // are then loaded.
        QCOMPARE(countDocumentSections(file.fileName()), 30000);
        QCOMPARE(loadExchange(file.fileName()).documents.size(), 20000);
    }

    void progressStopsTheReading()
    {
        QStringList lines = header;
        for (int i = 1; i <= 2000; ++i)
            lines += section(QString::number(i));
        QBuffer buffer;
        // setData does nothing on an open buffer, so the bytes go in before open.
        buffer.setData(bytesOf(lines + QStringList { u"КонецФайла"_qs }));
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        qsizetype read = 0;
        qint64 seen = 0;
        // The second callback answers whether to go on, and turns false once half the bytes are
        // done. The report then comes back empty, though documents handed over earlier stay
        // counted.
        const auto report = readExchange(
            buffer, [&read](ExchangeDocument &) { ++read; },
            [&seen](qint64 done, qint64 total) {
                seen = done;
                return done < total / 2;
            });
        QVERIFY(!report);
        QVERIFY(read > 0 && read < 2000);
        QVERIFY(seen >= buffer.size() / 2);
    }
};

// Starts without a window system, since nothing here shows a widget. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestExchangeReader)
#include "tst_exchangereader.moc"
