// SPDX-License-Identifier: GPL-3.0-or-later
// The grid table: its file reader and writer, row and column deletion, and the old-layout converter.
#include "gridtable/gridtable.h"
#include "gridtable/gridtablefile.h"
#include "platform/cp1251.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"
#include "tests/errorof.h"
#include "tests/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using gridtable::GridTable;
using platform::ProgramDir;

namespace {

// The lines of a grid table file, CR LF after each, in Windows-1251.
QByteArray fileOf(const QStringList &lines)
{
    QByteArray bytes;
    // The line end also follows the last line, so a file built here stops at a whole line. Tests
    // of files cut short leave out lines rather than bytes.
    for (const QString &line : lines)
        bytes += platform::cp1251::encode(line) + "\r\n";
    return bytes;
}

// Wraps a text in its opening and closing marker lines, giving three list entries per text. A text
// with line breaks of its own spreads over more lines once it is on disk. The order of the texts
// is the order of the cells in the file: column by column, from the header row down.
QStringList cellLines(const QStringList &texts)
{
    QStringList lines;
    for (const QString &text : texts)
        lines << QStringLiteral("{@#!}") << text << QStringLiteral("{@#$}");
    return lines;
}

// The path is joined from adjacent literals at compile time, so the build has to define
// TESTS_SOURCE_DIR as a quoted string.
QString fixture(const char *name)
{
    return QStringLiteral(TESTS_SOURCE_DIR "/fixtures/") + QLatin1String(name);
}

// The texts of column c from the header row down, so an expected list starts with the column's
// heading. The texts are copied out, which keeps the list valid after the table changes or goes
// away.
QStringList column(const GridTable &table, int c)
{
    QStringList texts;
    for (int r = 0; r < table.rowCount(); ++r)
        texts << table.cell(c, r).toString();
    return texts;
}

} // namespace

// The private slots are the tests Qt Test runs; a slot whose name ends in _data supplies the rows
// its namesake is run over. The temporary folder is shared by the whole object, so a file stays
// there from one test to the next, and a test that uses the same name again replaces it.
class TestGridTable : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Makes the temporary folder the program's own, so a file in its Document subfolder counts as
    // one of the program's registers. The layoutConverter test depends on this.
    ProgramDir programDir() const { return ProgramDir(m_dir.path()); }
    QString tempFile(const QString &name) const { return m_dir.filePath(name); }

    // Reads a file made of the given lines into a fresh table.
    GridTable readLines(const QStringList &lines, const QString &name = QStringLiteral("t.bds"))
    {
        // The path is part of the input: the same lines are converted when read from
        // Document/Книга.ptd and kept as they stand when read from postavchik.bds. An error the
        // read raises passes out of this method, so tests of failing reads call readGridTable
        // inside errorOf instead.
        const QString path = tempFile(name);
        writeBytes(path, fileOf(lines));
        GridTable table;
        gridtable::readGridTable(table, path, programDir());
        return table;
    }

private slots:
    // Checks the counts, sizes and texts read from the stored file, then writes the untouched
    // table and compares the bytes. The comparison also covers what the single checks cannot see,
    // such as the encoding, the line ends and the order of the size lines.
    void readsAndWritesVersion21ByteForByte()
    {
        GridTable table;
        gridtable::readGridTable(table, fixture("reference.bds"), programDir());
        // The count includes the header row, so this is a heading and two records.
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.rowHeight(0), 24);
        QCOMPARE(table.rowHeight(2), 41);
        QCOMPARE(table.columnWidth(1), 229);
        QCOMPARE(column(table, 0),
            (QStringList { u"Получатель"_s, u"ООО «Ромашка»"_s, u"Строка 1\r\nСтрока 2"_s }));
        QCOMPARE(column(table, 1), (QStringList { u"ИНН"_s, u"7701234567"_s, QString() }));

        const QString out = tempFile(QStringLiteral("out.bds"));
        gridtable::writeGridTable(table, out);
        QCOMPARE(readBytes(out), readBytes(fixture("reference.bds")));
    }

    // The written column holds the bytes of one cell with its markers. The read text can differ
    // from the text set, because the format has no way to keep empty lines.
    void cellTextsOnDisk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("readBack");
        // The writer puts one line end after the text whatever the text holds, so an empty text
        // still takes an empty line between its markers.
        QTest::newRow("empty") << QString() << QByteArray("{@#!}\r\n\r\n{@#$}\r\n") << QString();
        QTest::newRow("empty line inside is lost")
            << u"a\r\n\r\nb"_s << QByteArray("{@#!}\r\na\r\n\r\nb\r\n{@#$}\r\n") << u"a\r\nb"_s;
        QTest::newRow("line break at the end is lost")
            << u"a\r\n"_s << QByteArray("{@#!}\r\na\r\n\r\n{@#$}\r\n") << u"a"_s;
        // The opening marker has no special meaning inside a cell: it is written as it stands and
        // comes back as part of the text.
        QTest::newRow("no escaping") << u"{@#!}x"_s << QByteArray("{@#!}\r\n{@#!}x\r\n{@#$}\r\n")
                                     << u"{@#!}x"_s;
    }

    // Sets one cell, compares the whole file with the expected bytes, then reads the file into a
    // second table to see what survives the round trip.
    void cellTextsOnDisk()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QFETCH(QString, readBack);
        // The constructor takes the columns first, then the rows: one column with a heading and
        // one record.
        GridTable table(1, 2);
        table.setCell(0, 1, text);
        const QString path = tempFile(QStringLiteral("cell.bds"));
        gridtable::writeGridTable(table, path);
        // Ahead of the bytes under test stand the version, 2 rows, 1 column, two default heights
        // of 24, one default width of 64 and the empty heading cell.
        QCOMPARE(readBytes(path),
            fileOf({ u"Ver2.1"_s, u"2"_s, u"1"_s, u"24"_s, u"24"_s, u"64"_s }) + "{@#!}\r\n\r\n{@#$}\r\n"
                + written);
        GridTable back;
        gridtable::readGridTable(back, path, programDir());
        QCOMPARE(back.cell(0, 1), readBack);
    }

    // In this version a height line and a width line stand before each cell, so a row's height is
    // given once per column and a column's width once per row.
    void readsVersion1WithSizesBeforeEachCell()
    {
        GridTable table;
        gridtable::readGridTable(table, fixture("ver1.ptd"), programDir());
        QCOMPARE(column(table, 0), (QStringList { u"№"_s, u"1"_s, u"2"_s }));
        QCOMPARE(column(table, 1), (QStringList { u"Сумма"_s, u"100-00"_s, QString() }));
        // The last value read for a row or a column is kept.
        QCOMPARE(table.rowHeight(0), 30);
        QCOMPARE(table.rowHeight(2), 32);
        QCOMPARE(table.columnWidth(0), 52);
        QCOMPARE(table.columnWidth(1), 62);
    }

    // Sizes of two thousand million pixels (settebl.ini widths 2e9 + 2e9 would overflow an int sum)
    // are held at what a screen can show, in both directions.
    void sizesAreHeldWithinWhatAScreenShows()
    {
        // After the version come 2 rows and 2 columns, then the two heights and the two widths,
        // and last the four cells.
        const QStringList lines = QStringList {
            u"Ver2.1"_s, u"2"_s, u"2"_s, u"2000000000"_s, u"-2000000000"_s, u"2000000000"_s, u"2147483647"_s
        } + cellLines({ u"a"_s, u"b"_s, u"c"_s, u"d"_s });
        const GridTable table = readLines(lines);
        QCOMPARE(table.rowHeight(0), 4096);
        QCOMPARE(table.rowHeight(1), -4096);
        // Both widths are held at 4096, so their sum of 8192 fits an int easily; the widths in the
        // file would add up to more than four thousand million.
        QCOMPARE(table.columnWidth(0) + table.columnWidth(1), 8192);
        QCOMPARE(column(table, 1), (QStringList { u"c"_s, u"d"_s }));
    }

    // A file that starts with the row count carries no sizes, so the table being filled keeps its
    // own. Here 3 columns by 2 rows become 1 column by 12 rows: row 1 keeps its height of 40,
    // column 0 its width of 100, and the added rows get the default height.
    void fileWithoutVersionKeepsTheTableSizes()
    {
        const QString path = tempFile(QStringLiteral("bare.bds"));
        // The space before 12 is deliberate: a count is accepted with leading blanks. The cells
        // are one "A" and eleven empty texts, twelve in all.
        writeBytes(path,
            fileOf(QStringList { u" 12"_s, u"1"_s } + cellLines(QStringList { u"A"_s } + QStringList(11))));
        GridTable table(3, 2);
        table.setRowHeight(1, 40);
        table.setColumnWidth(0, 100);
        table.setCell(2, 1, u"old"_s);
        gridtable::readGridTable(table, path, programDir());
        QCOMPARE(table.rowCount(), 12);
        QCOMPARE(table.columnCount(), 1);
        QCOMPARE(table.rowHeight(1), 40);
        QCOMPARE(table.rowHeight(11), GridTable::kDefaultRowHeight);
        QCOMPARE(table.columnWidth(0), 100);
        QCOMPARE(table.cell(0, 0), u"A"_s);
        QCOMPARE(table.cell(0, 1), QString());
    }

    // A row count of 0 still stands for the header row: one height (30), one width (70) and one
    // cell are read. The table then gets an empty record row, which makes two rows.
    void headerOnlyTableGetsOneRecordRow()
    {
        const GridTable table = readLines(
            QStringList { u"Ver2.1"_s, u"0"_s, u"1"_s, u"30"_s, u"70"_s } + cellLines({ u"Name"_s }));
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.cell(0, 0), u"Name"_s);
        QCOMPARE(table.cell(0, 1), QString());
    }

    void endMarkerInsideACellPutsTheRestOutOfStep()
    {
        // The second cell ends at its "{@#$}" line; its last line is taken as the third cell's
        // opening line, which makes that cell empty. The text left over after the last cell then
        // makes the read fail, with the table filled so far.
        const QString path = tempFile(QStringLiteral("step.bds"));
        // On disk the second cell becomes the lines {@#!}, x, {@#$}, y, {@#$}. The third cell
        // opens on y and closes at once, the fourth is read from the block of c, and the block of
        // d is what is left over.
        writeBytes(path,
            fileOf(QStringList { u"2"_s, u"2"_s }
                + cellLines({ u"a"_s, u"x\r\n{@#$}\r\ny"_s, u"c"_s, u"d"_s })));
        GridTable table;
        QCOMPARE(errorOf([&] { gridtable::readGridTable(table, path, programDir()); }),
            u"Invalid stream format"_s);
        // The table is filled in place, so what was read before the error can still be inspected
        // after it.
        QCOMPARE(column(table, 0), (QStringList { u"a"_s, u"x"_s }));
        QCOMPARE(table.cell(1, 0), QString());
    }

    // A row pairs the bytes of a file with the message its read must raise; an empty message means
    // the read has to succeed.
    void readErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("row count") << fileOf({ u"Ver2"_s, u"три"_s })
                                   << u"'три' is not a valid integer value"_s;
        // A first line that is not a known version is taken as the row count of a file without a
        // version, so the message names Ver3 and not the 2 after it.
        QTest::newRow("bare row count")
            << fileOf({ u"Ver3"_s, u"2"_s }) << u"'Ver3' is not a valid integer value"_s;
        QTest::newRow("width") << fileOf({ u"Ver2.1"_s, u"1"_s, u"1"_s, u"24"_s, u"64px"_s })
                               << u"'64px' is not a valid integer value"_s;
        // The second of two heights is missing. A number line past the end of the file reads as
        // empty text, hence the empty quotes in the message.
        QTest::newRow("header cut short")
            << fileOf({ u"Ver2.1"_s, u"2"_s, u"1"_s, u"24"_s }) << u"'' is not a valid integer value"_s;
        // The first cell takes 24 and 64 as its sizes and reads "a". Nothing is left for the
        // second cell, and this is reported as the end of the file rather than as an invalid
        // number.
        QTest::newRow("Ver1 size lines missing")
            << fileOf(QStringList { u"Ver1"_s, u"2"_s, u"1"_s, u"24"_s, u"64"_s } + cellLines({ u"a"_s }))
            << u"Read beyond end of file"_s;
        // 25,000,000 cells are announced by a file of two lines.
        QTest::newRow("too many cells for any file")
            << fileOf({ u"5000"_s, u"5000"_s }) << u"Out of memory"_s;
        // The product of these counts is 4,000,000,000,000,000,000, far beyond a 32-bit int, so a
        // check that multiplied them as int would overflow.
        QTest::newRow("absurd counts")
            << fileOf({ u"Ver2.1"_s, u"2000000000"_s, u"2000000000"_s }) << u"Out of memory"_s;
        // Counts a tiny file cannot hold: each cell needs a line of its own.
        QTest::newRow("one row of 16M columns") << QByteArray("1\r\n16777216\r\n") << u"Out of memory"_s;
        // Again 16,777,216 cells, as in the row above, but spread evenly over rows and columns.
        QTest::newRow("4096 by 4096") << QByteArray("4096\r\n4096\r\n") << u"Out of memory"_s;
        // A negative count is an error of its own kind, unlike the row count of 0 that
        // headerOnlyTableGetsOneRecordRow reads.
        QTest::newRow("negative row count")
            << fileOf(QStringList { u"-5"_s, u"1"_s } + cellLines({ u"a"_s })) << u"Range check error"_s;
        QTest::newRow("negative column count")
            << fileOf(QStringList { u"Ver2.1"_s, u"1"_s, u"-1"_s, u"24"_s } + cellLines({ u"a"_s }))
            << u"Range check error"_s;
        // A file cut short: written back, the cells it lost would come back empty.
        QTest::newRow("file ending inside a cell")
            << fileOf({ u"2"_s, u"2"_s, u"{@#!}"_s, u"a"_s, u"{@#$}"_s, u"{@#!}"_s, u"b"_s })
            << u"Read beyond end of file"_s;
        // Four cells are announced and one is there. The cut falls on a cell boundary, so it shows
        // from the number of cells and not from an unclosed one.
        QTest::newRow("file ending between cells")
            << fileOf(QStringList { u"2"_s, u"2"_s } + cellLines({ u"a"_s })) << u"Read beyond end of file"_s;
        // Three rows by two columns need six cells. The three present fill exactly the first
        // column, so the loss is a whole column and no cell is left half read.
        QTest::newRow("register cut in half")
            << fileOf(QStringList { u"Ver2.1"_s, u"3"_s, u"2"_s, u"24"_s, u"24"_s, u"24"_s, u"64"_s, u"64"_s }
                   + cellLines({ u"№"_s, u"000001"_s, u"000002"_s }))
            << u"Read beyond end of file"_s;
        // There is a line for each of the 4097 cells, so the refusal comes from the number of
        // columns and not from a file too small for its counts.
        QTest::newRow("more columns than a grid shows")
            << fileOf(QStringList { u"1"_s, u"4097"_s } + QStringList(4097, u"x"_s)) << u"Out of memory"_s;
        // One row by two columns takes the cells a and b; c and d stand after the last cell, and
        // text there makes the read fail.
        QTest::newRow("row count short of the cells")
            << fileOf(QStringList { u"1"_s, u"2"_s } + cellLines({ u"a"_s, u"b"_s, u"c"_s, u"d"_s }))
            << u"Invalid stream format"_s;
        // The expected message is empty: blank lines at the end must not be taken for cells left
        // over.
        QTest::newRow("empty lines after the last cell are no content") << fileOf(
            QStringList { u"1"_s, u"1"_s } + cellLines({ u"a"_s }) + QStringList { QString(), QString() })
                                                                        << QString();
    }

    // Reads the bytes into a fresh table. errorOf gives an empty text when nothing is raised, so
    // one comparison serves both the failing files and the one that must be accepted.
    void readErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = tempFile(QStringLiteral("bad.bds"));
        writeBytes(path, bytes);
        GridTable table;
        QCOMPARE(errorOf([&] { gridtable::readGridTable(table, path, programDir()); }), message);
    }

    // 64 MB that hold a line for every cell of one row of 16,777,216 columns: more columns than a
    // grid can show are refused from the counts, before the table or its write could grow.
    void registerOfMillionsOfColumnsIsRefused()
    {
        QByteArray bytes = "Ver2.1\r\n1\r\n16777216\r\n";
        bytes += QByteArray("x\r\n").repeated(16777216 + 2);
        const QString path = tempFile(QStringLiteral("wide.ptd"));
        writeBytes(path, bytes);
        GridTable table;
        QCOMPARE(errorOf([&] { gridtable::readGridTable(table, path, programDir()); }), u"Out of memory"_s);
        // The count is still 1 and not 16,777,216, which shows that the refusal came before the
        // table was resized.
        QCOMPARE(table.columnCount(), 1);
    }

    // The name none.bds must stay unused by the other tests, as they share the folder.
    void missingFileRaisesFileNotFound()
    {
        GridTable table;
        QCOMPARE(errorOf([&] { gridtable::readGridTable(table, tempFile(u"none.bds"_s), programDir()); }),
            u"File not found"_s);
    }

    // A conversion needs an old version, Ver1 or Ver2, together with a file in the program's
    // Document folder. The rows after the first three break one of these conditions or both.
    void layoutConverter_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("converted");
        QTest::newRow("Ver2 book register") << u"Ver2"_s << u"Document/Книга.ptd"_s << true;
        QTest::newRow("Ver1 book register") << u"Ver1"_s << u"Document/Книга.ptd"_s << true;
        // Where file names are case-sensitive, DOCUMENT is a folder of its own beside Document, so
        // the match has to come from comparing the names without regard to case.
        QTest::newRow("folder in other case") << u"Ver2"_s << u"DOCUMENT/Книга.ptd"_s << true;
        QTest::newRow("Ver2.1 book register") << u"Ver2.1"_s << u"Document/Книга.ptd"_s << false;
        QTest::newRow("Ver2 reference database") << u"Ver2"_s << u"postavchik.bds"_s << false;
        QTest::newRow("Ver2 in another folder") << u"Ver2"_s << u"Archive/Книга.ptd"_s << false;
    }

    // Writes a table whose texts name the row and column they came from, reads it under the given
    // file name, and works out from the texts where the reader put each column. The same
    // expectations serve both old versions, although their size lines stand in different places.
    void layoutConverter()
    {
        QFETCH(QString, version);
        QFETCH(QString, file);
        QFETCH(bool, converted);
        // 42 columns, 3 rows: cell (c, r) holds "r:c"; column widths 100 + c.
        constexpr int columns = 42;
        constexpr int rows = 3;
        const bool perCell = version == u"Ver1"_s;
        QStringList lines { version, QString::number(rows), QString::number(columns) };
        // Ver1 repeats the sizes before each cell further down; the other versions list the
        // heights and then the widths once, ahead of the cells.
        if (!perCell) {
            for (int r = 0; r < rows; ++r)
                lines << u"24"_s;
            for (int c = 0; c < columns; ++c)
                lines << QString::number(100 + c);
        }
        // Columns outside and rows inside, because the file stores its cells column by column.
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                if (perCell)
                    lines << u"24"_s << QString::number(100 + c);
                lines << cellLines({ QStringLiteral("%1:%2").arg(r).arg(c) });
            }
        }
        const GridTable table = readLines(lines, file);

        // Which old column each new column holds, after the 61 exchanges and the six deletions.
        const QList<int> moved = { 2, 3, 6, 23, 24, 12, 13, 11, 21, 14, 15, 5, 30, 28, 31, 32, 22, 19, 20, 35,
            33, 34, 40, 38, 39, 37, 0, 1, 4, 9, 16, 17, 18, 36, 7, 41 };
        // The list above has 36 entries, one for each column left of the 42, so the index c stays
        // within it.
        QCOMPARE(table.columnCount(), converted ? columns - 6 : columns);
        for (int c = 0; c < table.columnCount(); ++c) {
            // For example, new column 0 holds the records of old column 2, "1:2" and "2:2", below
            // the heading "0:0".
            const int old = converted ? moved.at(c) : c;
            // The header row takes part in the deletions only.
            const int header = converted && c >= 35 ? c + 6 : c;
            // The headings lose positions 35 to 40 and nothing else moves them: the new column 35
            // shows "0:41", and the columns before it keep their own heading.
            QCOMPARE(table.cell(c, 0), QStringLiteral("0:%1").arg(header));
            QCOMPARE(table.cell(c, 1), QStringLiteral("1:%1").arg(old));
            QCOMPARE(table.cell(c, 2), QStringLiteral("2:%1").arg(old));
            QCOMPARE(table.columnWidth(c), 100 + c); // the widths stay with their positions
        }
    }

    // Version and folder both call for a conversion, but two columns are too few for exchanges
    // that reach as far as column 41, so the table is read as it stands.
    void narrowBookRegisterIsNotConverted()
    {
        const GridTable table
            = readLines(QStringList { u"Ver2"_s, u"2"_s, u"2"_s, u"24"_s, u"24"_s, u"64"_s, u"64"_s }
                    + cellLines({ u"a"_s, u"b"_s, u"c"_s, u"d"_s }),
                u"Document/Мало.ptd"_s);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.cell(0, 1), u"b"_s);
    }

    // The row count includes the header row, and left lists column 0 after the call. An index that
    // names no record row, the header's included, must leave the table alone and beep once.
    void deleteRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("beeps");
        QTest::newRow("middle") << 4 << 2 << QStringList { u"0"_s, u"1"_s, u"3"_s } << false;
        QTest::newRow("last") << 4 << 3 << QStringList { u"0"_s, u"1"_s, u"2"_s } << false;
        // Deleting may leave the header alone in the table; the empty record row is added when a
        // file is read, not here.
        QTest::newRow("only record row") << 2 << 1 << QStringList { u"0"_s } << false;
        QTest::newRow("header row") << 3 << 0 << QStringList { u"0"_s, u"1"_s, u"2"_s } << true;
        QTest::newRow("past the end") << 3 << 3 << QStringList { u"0"_s, u"1"_s, u"2"_s } << true;
        QTest::newRow("negative") << 3 << -1 << QStringList { u"0"_s, u"1"_s, u"2"_s } << true;
    }

    // Both columns carry the old row number, so a shift in one column alone would show. Deleting
    // row 2 of 4 leaves the texts 0, 1, 3 with the heights 10, 11, 12: the row that moves up takes
    // the height of its new place.
    void deleteRow()
    {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(QStringList, left);
        QFETCH(bool, beeps);
        GridTable table(2, rows);
        for (int r = 0; r < rows; ++r) {
            table.setCell(0, r, QString::number(r));
            table.setCell(1, r, u"x"_s + QString::number(r));
            table.setRowHeight(r, 10 + r);
        }
        int beepCount = 0;
        // The beep is a callback of the caller's, so the test can count refusals without making a
        // sound.
        table.deleteRow(row, [&] { ++beepCount; });
        QCOMPARE(beepCount, beeps ? 1 : 0);
        QCOMPARE(column(table, 0), left);
        QCOMPARE(table.rowCount(), int(left.size()));
        for (int r = 0; r < table.rowCount(); ++r) {
            QCOMPARE(table.cell(1, r), QString(u"x"_s + left.at(r)));
            QCOMPARE(table.rowHeight(r), 10 + r); // the heights stay with their positions
        }
    }

    // Column 0 can be deleted like the others; no column is protected the way the header row is.
    void deleteColumn_data()
    {
        QTest::addColumn<int>("columnIndex");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("beeps");
        QTest::newRow("first") << 0 << QStringList { u"1"_s, u"2"_s } << false;
        QTest::newRow("last") << 2 << QStringList { u"0"_s, u"1"_s } << false;
        QTest::newRow("past the end") << 3 << QStringList { u"0"_s, u"1"_s, u"2"_s } << true;
        QTest::newRow("negative") << -1 << QStringList { u"0"_s, u"1"_s, u"2"_s } << true;
    }

    // With the widths 50, 51, 52, deleting column 0 leaves the texts 1 and 2 at the widths 50 and
    // 51.
    void deleteColumn()
    {
        QFETCH(int, columnIndex);
        QFETCH(QStringList, left);
        QFETCH(bool, beeps);
        GridTable table(3, 2);
        for (int c = 0; c < 3; ++c) {
            table.setCell(c, 0, QString::number(c));
            table.setCell(c, 1, u"x"_s + QString::number(c));
            table.setColumnWidth(c, 50 + c);
        }
        int beepCount = 0;
        table.deleteColumn(columnIndex, [&] { ++beepCount; });
        QCOMPARE(beepCount, beeps ? 1 : 0);
        QCOMPARE(table.columnCount(), int(left.size()));
        for (int c = 0; c < table.columnCount(); ++c) {
            QCOMPARE(table.cell(c, 0), left.at(c));
            QCOMPARE(table.cell(c, 1), QString(u"x"_s + left.at(c)));
            QCOMPARE(table.columnWidth(c), 50 + c);
        }
    }

    void deletesAndReordersRowsInOnePass()
    {
        GridTable table(2, 6);
        for (int r = 0; r < 6; ++r) {
            table.setCell(0, r, QString::number(r));
            table.setCell(1, r, u"x"_s + QString::number(r));
            table.setRowHeight(r, 10 + r);
        }
        // Entry i of the list names the old row that moves to row i + 1; the header row is not
        // listed and stays in front. New row 3 therefore holds old row 5, "x5", but keeps the
        // height 13 of its place.
        table.reorderRows({ 3, 1, 5, 2, 4 });
        QCOMPARE(column(table, 0), (QStringList { u"0"_s, u"3"_s, u"1"_s, u"5"_s, u"2"_s, u"4"_s }));
        QCOMPARE(table.cell(1, 3), u"x5"_s);
        QCOMPARE(table.rowHeight(3), 13);
        // The header row is never removed, whatever the predicate says of it.
        table.deleteRows([&](int r) { return r == 0 || table.cell(0, r).toInt() % 2 == 1; });
        // The rows stood as 0, 3, 1, 5, 2, 4 and the predicate picked 3, 1, 5 and the header. It
        // reads the table during the deletion, so a row must still show its own text when it is
        // asked about.
        QCOMPARE(column(table, 0), (QStringList { u"0"_s, u"2"_s, u"4"_s }));
        QCOMPARE(table.cell(1, 2), u"x4"_s);
        QCOMPARE(table.rowHeight(2), 12);
        QCOMPARE(table.rowCount(), 3);
    }

    void sharedTextsOutliveTheirSource()
    {
        auto source = std::make_unique<GridTable>(2, 4);
        for (int r = 0; r < 4; ++r)
            source->setCell(1, r, u"текст "_s + QString::number(r));
        GridTable view(2, 4);
        view.setCell(1, 3, u"свой"_s);
        // Rows 0, 1 and 2 of the view's column 0 take rows 0, 3 and 1 of the source's column 1.
        // Row 3 has no entry and stays empty, and the view's other column is not touched.
        view.shareColumn(0, *source, 1, { 0, 3, 1 });
        QCOMPARE(column(view, 0), (QStringList { u"текст 0"_s, u"текст 3"_s, u"текст 1"_s, QString() }));
        // Replacing every text many times over compacts the source; then it goes altogether.
        for (int round = 0; round < 200; ++round) {
            for (int r = 0; r < 4; ++r)
                source->setCell(1, r, QString(u"новый %1 "_s.arg(round)).repeated(20));
        }
        // The view is read again after the source is destroyed, so it has to keep the storage of
        // the shared texts alive by itself.
        source.reset();
        QCOMPARE(column(view, 0), (QStringList { u"текст 0"_s, u"текст 3"_s, u"текст 1"_s, QString() }));
        // A copy writes into blocks of its own, never where the original goes on writing.
        GridTable copy = view;
        copy.setCell(0, 1, u"копия"_s);
        view.setCell(0, 2, u"оригинал"_s);
        QCOMPARE(column(copy, 0), (QStringList { u"текст 0"_s, u"копия"_s, u"текст 1"_s, QString() }));
        QCOMPARE(column(view, 0), (QStringList { u"текст 0"_s, u"текст 3"_s, u"оригинал"_s, QString() }));
        QCOMPARE(view.cell(1, 3), u"свой"_s);
    }

    void replacedTextsKeepTheOthersWhole()
    {
        // Enough replacements to make the table give back the space of the old texts.
        GridTable table(3, 50);
        // Round r writes column r % 3, so the last texts are those of round 18 in column 0, round
        // 19 in column 1 and round 17 in column 2. The checks below rest on these numbers.
        for (int round = 0; round < 20; ++round) {
            for (int r = 0; r < 50; ++r)
                table.setCell(round % 3, r, QStringLiteral("%1/%2 ").arg(round).arg(r).repeated(10));
        }
        table.setCell(0, 1, table.cell(1, 2)); // a cell's own text as the new text
        // The new text is the tail of the text it replaces, so it must be taken over before the
        // old one is given up.
        table.setCell(2, 3, table.cell(2, 3).mid(3));
        table.exchangeCells(0, 4, 1, 4);
        table.exchangeCells(0, 5, 9, 5); // outside the table: nothing happens
        QCOMPARE(table.cell(0, 1), QStringLiteral("19/2 ").repeated(10));
        // mid(3) cut the leading "17/" off the cell's text.
        QCOMPARE(table.cell(2, 3), QStringLiteral("17/3 ").repeated(10).mid(3));
        QCOMPARE(table.cell(0, 4), QStringLiteral("19/4 ").repeated(10));
        QCOMPARE(table.cell(1, 4), QStringLiteral("18/4 ").repeated(10));
        QCOMPARE(table.cell(0, 5), QStringLiteral("18/5 ").repeated(10));
        QCOMPARE(table.cell(1, 49), QStringLiteral("19/49 ").repeated(10));
        // Squeezing may change how the texts are stored but not what a cell reads.
        table.squeeze();
        QCOMPARE(table.cell(1, 49), QStringLiteral("19/49 ").repeated(10));
        GridTable copy = table;
        copy.setCell(1, 49, u"changed"_s);
        QCOMPARE(table.cell(1, 49), QStringLiteral("19/49 ").repeated(10));
        QVERIFY(!(copy == table));
    }

    // The reordered case matters because the first rows of the table are then no longer the ones
    // written first.
    void trimmingInPlaceKeepsTheFirstRows_data()
    {
        QTest::addColumn<bool>("reordered");
        QTest::newRow("in stored order") << false;
        QTest::newRow("after a sort") << true;
    }

    void trimmingInPlaceKeepsTheFirstRows()
    {
        QFETCH(bool, reordered);
        GridTable table(3, 8);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 3; ++c)
                table.setCell(c, r, u"%1:%2"_s.arg(c).arg(r));
            table.setRowHeight(r, 10 + r);
        }
        if (reordered)
            table.reorderRows({ 7, 2, 5, 1, 6, 3, 4 });
        // The copy is taken before the trim, so setRowCount and trimRows start from the same table
        // and must end with equal ones. After the reordering the five rows kept are old rows 0, 7,
        // 2, 5 and 1.
        GridTable laidOut = table;
        laidOut.setRowCount(5);
        table.trimRows(5);
        QVERIFY(table == laidOut);
        QCOMPARE(table.cell(2, 4), laidOut.cell(2, 4));
        // The table goes on as any other: it grows, and it gives back the dropped rows' texts.
        table.setRowCount(6);
        table.setCell(1, 5, u"новая"_s);
        table.squeeze();
        QCOMPARE(table.cell(1, 5), u"новая"_s);
        QCOMPARE(table.cell(0, 4), laidOut.cell(0, 4));
        // Row 5 had the height 15 before the trim. Grown back, it starts at the default, so
        // nothing of the dropped row returns.
        QCOMPARE(table.rowHeight(5), GridTable::kDefaultRowHeight);
        table.trimRows(9); // more rows than there are: nothing changes
        QCOMPARE(table.rowCount(), 6);
    }

    // Grows and shrinks the table both ways; a text stays at its column and row for as long as
    // that cell exists.
    void resizingKeepsCellsAndSizes()
    {
        GridTable table(2, 3);
        table.setCell(1, 2, u"b2"_s);
        table.setCell(0, 1, u"a1"_s);
        table.setRowHeight(1, 33);
        table.setRowCount(5);
        QCOMPARE(table.cell(1, 2), u"b2"_s);
        QCOMPARE(table.cell(0, 1), u"a1"_s);
        QCOMPARE(table.rowHeight(1), 33);
        QCOMPARE(table.rowHeight(4), GridTable::kDefaultRowHeight);
        table.setColumnCount(3);
        QCOMPARE(table.cell(1, 2), u"b2"_s);
        QCOMPARE(table.columnWidth(2), GridTable::kDefaultColumnWidth);
        table.setRowCount(2);
        // A table keeps at least one column, so asking for none leaves column 0 with its text.
        table.setColumnCount(0);
        QCOMPARE(table.columnCount(), 1);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.cell(0, 1), u"a1"_s);
        QCOMPARE(table.cell(1, 2), QString()); // outside the table
    }
};

// Runs the tests on a core application without a GUI, so no display is needed. The class is
// declared in a source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestGridTable)
#include "tst_gridtable.moc"
