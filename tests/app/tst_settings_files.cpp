// SPDX-License-Identifier: GPL-3.0-or-later
// setyp.ini and settebl.ini: reading, writing and their edge cases.
#include "app/core/setypfile.h"
#include "app/core/viewfields.h"

#include "platform/cp1251.h"
#include "platform/runtimeerror.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace app;
using namespace Qt::StringLiterals;

namespace {

// Ends the last line with a line break too, which readLines relies on. The return type has to stay
// void, because QVERIFY leaves the function with a bare return.
void writeLines(const QString &path, const QStringList &lines)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(platform::cp1251::encode(QString(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
}

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The text after the final line break is an empty piece: "a", "b" and their breaks split into
    // three parts. Dropping the last one gives back the lines that were written.
    QStringList lines = platform::cp1251::decode(f.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// setyp.ini with one font whose style and last lines the test chooses.
QStringList setyp(
    const QString &book, const QString &style, const QString &colour, const QString &left, const QString &top)
{
    // The order is the file format: book, font count, then five lines per font (caption, family,
    // size, style, colour), three amount formats, digit count, line thickness, editor colour, date
    // format, left and top margin. That makes 21 lines. Tests below change lines by index, so a
    // line added here shifts their positions.
    return { book, u"2"_s, u"Поля ввода"_s, u"Arial"_s, u"11"_s, style, u"-16777208"_s, u"Другие поля"_s,
        u"Times New Roman"_s, u"9"_s, QString(), u"0"_s, u"3"_s, u"1"_s, u"0"_s, u"8"_s, u"2"_s, colour,
        u"dd.mm.yy"_s, left, top };
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The directory lives as long as the test object and is shared by its tests, so each test
    // writes its file before reading it or uses a name of its own.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void readsEveryLine()
    {
        writeLines(path(u"setyp.ini"_s), setyp(u"Касса"_s, u"B"_s, u"255"_s, u"10"_s, u"-5"_s));
        const SetypContent c = readSetyp(path(u"setyp.ini"_s));
        QCOMPARE(c.bookName, u"Касса"_s);
        QCOMPARE(c.settings.fonts.size(), 2);
        const workspace::Tpolefont &f = c.settings.fonts.at(0);
        QCOMPARE(f.caption, u"Поля ввода"_s);
        QCOMPARE(f.font.family(), u"Arial"_s);
        QCOMPARE(f.font.pointSize(), 11);
        QVERIFY(f.font.bold());
        QCOMPARE(f.color, -16777208);
        // The three formats stand in the file as kopeck, rouble, power. The values 3, 1 and 0
        // differ so that swapped lines would show.
        QCOMPARE(c.settings.amountFormats.kopeck, 3);
        QCOMPARE(c.settings.amountFormats.rouble, 1);
        QCOMPARE(c.settings.amountFormats.power, 0);
        QCOMPARE(c.settings.digitCount, 8);
        QCOMPARE(c.settings.lineThickness, 2);
        QCOMPARE(c.settings.editorColour, 255);
        QCOMPARE(c.settings.dateFormat, u"dd.mm.yy"_s);
        QCOMPARE(c.settings.leftMargin, u"10"_s);
        QCOMPARE(c.settings.topMargin, u"-5"_s);
    }

    // The first four columns go into the file. The others say what readSetyp makes of the book
    // name and what writeSetyp then puts out.
    void roundTripsEdgeCases_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<QString>("bookRead");
        QTest::addColumn<QString>("styleWritten");
        QTest::addColumn<QString>("colourWritten");
        QTest::addColumn<QString>("marginWritten");
        QTest::newRow("lowercase b and u")
            << u"Касса"_s << u"bu"_s << u"1"_s << u"7"_s << u"Касса"_s << u"BU"_s << u"1"_s << u"7"_s;
        // Style letters are read in any order and with blanks between them, but written in a fixed
        // order without blanks.
        QTest::newRow("S before B") << u"Касса"_s << u"S B"_s << u"1"_s << u"7"_s << u"Касса"_s << u"BS"_s
                                    << u"1"_s << u"7"_s;
        QTest::newRow("no style") << u"Касса"_s << QString() << u"1"_s << u"7"_s << u"Касса"_s << QString()
                                  << u"1"_s << u"7"_s;
        // An empty colour line is not an error: the default stays in force and is written out as a
        // number. Text that is no number is refused, as reportsBrokenFiles shows.
        QTest::newRow("empty colour keeps cyan")
            << u"Касса"_s << u"I"_s << QString() << u"7"_s << u"Касса"_s << u"I"_s << u"16776960"_s << u"7"_s;
        QTest::newRow("empty margins read 0")
            << u"Касса"_s << u"I"_s << u"1"_s << QString() << u"Касса"_s << u"I"_s << u"1"_s << u"0"_s;
        // This word in the file means that no book is chosen. It reads as an empty name, and an
        // empty name is written back as the same word.
        QTest::newRow("no book") << u"Basenotfount"_s << u"U"_s << u"1"_s << u"7"_s << QString() << u"U"_s
                                 << u"1"_s << u"7"_s;
    }
    void roundTripsEdgeCases()
    {
        QFETCH(QString, book);
        QFETCH(QString, style);
        QFETCH(QString, colour);
        QFETCH(QString, margin);
        QFETCH(QString, bookRead);
        QFETCH(QString, styleWritten);
        QFETCH(QString, colourWritten);
        QFETCH(QString, marginWritten);
        writeLines(path(u"in.ini"_s), setyp(book, style, colour, margin, margin));
        const SetypContent c = readSetyp(path(u"in.ini"_s));
        QCOMPARE(c.bookName, bookRead);
        writeSetyp(path(u"out.ini"_s), c.bookName, c.settings);
        // Compares the whole file, so the lines that the row does not vary must survive reading
        // and writing as well.
        QCOMPARE(readLines(path(u"out.ini"_s)),
            setyp(book, styleWritten, colourWritten, marginWritten, marginWritten));
    }

    void reportsBrokenFiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QStringList badFontCount = setyp(u"x"_s, QString(), u"1"_s, u"0"_s, u"0"_s);
        badFontCount[1] = u"два"_s;
        QStringList truncated = setyp(u"x"_s, QString(), u"1"_s, u"0"_s, u"0"_s).mid(0, 13);
        QStringList badColour = setyp(u"x"_s, QString(), u"голубой"_s, u"0"_s, u"0"_s);
        QTest::newRow("font count") << badFontCount << u"'два' is not a valid integer value"_s;
        QTest::newRow("ends early") << truncated << u"'' is not a valid integer value"_s;
        QTest::newRow("colour") << badColour << u"'голубой' is not a valid integer value"_s;
        // No lines means that no file gets written.
        QTest::newRow("missing") << QStringList() << u"File not found"_s;
    }
    void reportsBrokenFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // Each row uses a file named after its tag, so the "missing" row cannot come upon a file
        // left by another one.
        const QString file = path(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        if (!lines.isEmpty())
            writeLines(file, lines);
        try {
            readSetyp(file);
            QFAIL("no error");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void fillsMissingFontSettings()
    {
        QStringList lines = setyp(u"x"_s, QString(), u"1"_s, u"0"_s, u"0"_s);
        // Takes out the font count and two fonts of five lines each, 1 + 2 * 5 = 11 lines, and
        // then puts a count of 0 in their place.
        lines.remove(1, 11);
        lines.insert(1, u"0"_s);
        writeLines(path(u"nofonts.ini"_s), lines);
        const SetypContent c = readSetyp(path(u"nofonts.ini"_s));
        // Entries 0 and 1 are used everywhere, so both are there.
        QCOMPARE(c.settings.fonts.size(), 2);
        QCOMPARE(c.settings.fonts.at(1).caption, u"Другие поля"_s);
        // The digit count follows the fonts in the file, so reading 8 here shows that no line was
        // lost or taken twice after the zero count.
        QCOMPARE(c.settings.digitCount, 8);
    }

    // A field takes four lines after the leading count. Empty texts are written as a single blank
    // and read back as that blank, so the second field does not return exactly as it was.
    void roundTripsViewFields()
    {
        const ViewFields fields = { { u"№"_s, u"Номер"_s, 60, true }, { QString(), QString(), 0, false },
            { u"45"_s, u"Налог"_s, 80, true } };
        writeViewFields(path(u"settebl.ini"_s), fields);
        QCOMPARE(readLines(path(u"settebl.ini"_s)),
            (QStringList { u"3"_s, u"№"_s, u"Номер"_s, u"60"_s, u"TRUE"_s, u" "_s, u" "_s, u"0"_s, u"FALSE"_s,
                u"45"_s, u"Налог"_s, u"80"_s, u"TRUE"_s }));
        const ViewFields back = readViewFields(path(u"settebl.ini"_s));
        QCOMPARE(back.size(), 3);
        QCOMPARE(back.at(0).caption, u"Номер"_s);
        QCOMPARE(back.at(1).name, u" "_s);
        QVERIFY(back.at(2).shown);
    }

    // The mark is compared with its case: "true" leaves the field hidden.
    void shownOnlyForExactTrue()
    {
        writeLines(path(u"marks.ini"_s),
            { u"2"_s, u"a"_s, u"A"_s, u"10"_s, u"true"_s, u"b"_s, u"B"_s, u"10"_s, u"TRUE"_s });
        const ViewFields fields = readViewFields(path(u"marks.ini"_s));
        QVERIFY(!fields.at(0).shown);
        QVERIFY(fields.at(1).shown);
    }

    void aCountTheFileCannotHoldIsRefusedBeforeReading_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("more fields than lines") << u"2147483647"_s;
        QTest::newRow("more fields than a register has columns") << u"5000"_s;
    }
    void aCountTheFileCannotHoldIsRefusedBeforeReading()
    {
        QFETCH(QString, count);
        QStringList lines { count };
        // Writes 6000 fields of four lines, 24000 lines in all. That is too few for a count of
        // 2147483647 but enough for 5000, which needs 20000, so the second row can fail only on
        // the limit on columns.
        for (int i = 0; i < 6000; ++i)
            lines << u"a"_s << u"A"_s << u"10"_s << u"TRUE"_s;
        writeLines(path(u"settebl.ini"_s), lines);
        try {
            readViewFields(path(u"settebl.ini"_s));
            QFAIL("read");
        } catch (const platform::RuntimeError &error) {
            QCOMPARE(error.message(), u"Out of memory"_s);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settings_files.moc"
