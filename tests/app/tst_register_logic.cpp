// SPDX-License-Identifier: GPL-3.0-or-later
// Register rules: column naming, next number, row choice, deletion, the four sorts, the view, book names.
#include "app/core/books.h"
#include "app/core/registerlogic.h"
#include "app/core/registerview.h"

#include "platform/runtimeerror.h"

#include <QTest>

using gridtable::GridTable;
using namespace app;

using namespace Qt::StringLiterals;

namespace {

// A register whose row 0 names its columns and whose rows hold one column of values each.
GridTable tableWith(const QStringList &names, const QList<QStringList> &rows)
{
    // Row 0 is taken by the names, so the table needs one row more than there are documents: two
    // documents make a table of three rows.
    GridTable t(int(names.size()), int(rows.size()) + 1);
    for (int c = 0; c < names.size(); ++c)
        t.setCell(c, 0, names.at(c));
    // Cells are addressed column first, then row, and document r lands in table row r + 1. The
    // inner loop follows the length of the row's own list, so a shorter list leaves its last cells
    // unset, while a list longer than names would reach past the last column.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            t.setCell(c, r + 1, rows.at(r).at(c));
    return t;
}

// Reads one column from top to bottom without the header, so entry i of the result is table row i
// + 1. A register that holds just one emptied row therefore gives a list of one empty string, not
// an empty list.
QStringList column(const GridTable &t, int c)
{
    QStringList values;
    for (int r = 1; r < t.rowCount(); ++r)
        values << QStringView(t.cell(c, r)).toString();
    return values;
}

// Only the short date format is set; the other locale fields keep their defaults. With day first,
// 05.02.2003 is the fifth of February, which the date sort below depends on.
platform::Locale russian()
{
    platform::Locale l;
    l.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    return l;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table for the
// slot of the same name without the suffix, which then runs once per table row; QFETCH finds a
// value by the column's name and type, so both must match addColumn.
class TestRegisterLogic : public QObject {
    Q_OBJECT

private slots:
    // Windows device names, in any letter case, with any extension and blanks around, are no book names.
    void bookNamesThatAreDevices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        // What stands before the first dot decides: com9.a.b is refused as com9, and the blanks
        // around lpt1 do not help it.
        for (const QString &device : { u"CON"_s, u"prn"_s, u"Aux"_s, u"nul.txt"_s, u"COM1"_s, u"com9.a.b"_s,
                 u"LPT5."_s, u" lpt1 "_s, u"CON.Касса"_s })
            QTest::newRow(qPrintable(device)) << device << false;
        // These come close to a device name and must stay usable. COM takes a single digit from 1
        // to 9, so COM0 and COM10 pass, and so does a device name that stands only after a dot, as
        // in Касса.CON.
        for (const QString &book : { u"Касса"_s, u"CONS"_s, u"con1"_s, u"COM0"_s, u"COM10"_s, u"LPT"_s,
                 u"xnul"_s, u"aux_1.txt"_s, u".con"_s, u"Касса.CON"_s })
            QTest::newRow(qPrintable(book)) << book << true;
    }
    void bookNamesThatAreDevices()
    {
        QFETCH(QString, name);
        QTEST(isSafeBookName(name), "safe");
    }

    void namesColumnsFromAliases_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("name");
        QTest::newRow("number") << u"<Nomer>"_s << u"№"_s;
        // The trailing blank belongs to the column name. The registers and view fields further
        // down spell it the same way, since the column is looked up by that text.
        QTest::newRow("date") << u"<Data>"_s << u"Дата "_s;
        QTest::newRow("amount") << u"<Сумма1>"_s << u"Сумма"_s;
        QTest::newRow("plain") << u"<Получатель>"_s << u"Получатель"_s;
        // An alias without its closing bracket, or without brackets at all, gives an empty name
        // instead of an error.
        QTest::newRow("no closing") << u"<abc"_s << u""_s;
        QTest::newRow("missing alias") << u"-1"_s << u""_s;
        // The name ends at the first closing bracket, so the rest of the alias, "b>", is dropped.
        QTest::newRow("cut at first") << u"<a>b>"_s << u"a"_s;
    }
    void namesColumnsFromAliases()
    {
        QFETCH(QString, alias);
        QFETCH(QString, name);
        GridTable reg(2, 2);
        nameColumns(reg, { alias });
        QCOMPARE(reg.cell(0, 0), name);
    }

    void hidesTaxColumns()
    {
        // A hidden column stays in the table with width 0, so column indexes do not shift. The
        // fifth alias is the counterexample: it looks much like the others but keeps the default
        // width.
        GridTable reg(5, 2);
        nameColumns(reg,
            { QStringLiteral("<210>"), QStringLiteral("<252>"), QStringLiteral("<102>"),
                QStringLiteral("<35>"), QStringLiteral("<45>") });
        for (int c = 0; c < 4; ++c)
            QCOMPARE(reg.columnWidth(c), 0);
        QCOMPARE(reg.columnWidth(4), GridTable::kDefaultColumnWidth);
    }

    void nextNumber_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("next");
        // A register without any number starts at 1, padded with zeros to the asked width.
        QTest::newRow("empty register") << QStringList { QString() } << 6 << u"000001"_s;
        // Numbers are compared by value, whatever their width: 12 + 1 = 13, written with six
        // digits as 000013.
        QTest::newRow("mixed widths") << QStringList { u"000007"_s, u"12"_s } << 6 << u"000013"_s;
        // The digit count is a minimum width. 123 + 1 = 124 keeps its three digits although two
        // were asked for, because cutting it would give a wrong number.
        QTest::newRow("longer than digits") << QStringList { u"123"_s } << 2 << u"124"_s;
        QTest::newRow("empty cells skipped") << QStringList { u""_s, u"4"_s, u""_s } << 3 << u"005"_s;
    }
    void nextNumber()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, digits);
        QFETCH(QString, next);
        QList<QStringList> rows;
        for (const QString &n : numbers)
            rows << QStringList { n };
        QCOMPARE(nextDocumentNumber(tableWith({ QStringLiteral("№") }, rows), digits), next);
    }

    void nextNumberRefusesText()
    {
        const GridTable reg
            = tableWith({ QStringLiteral("№") }, { { QStringLiteral("1") }, { QStringLiteral("x7") } });
        // QFAIL is reached only if the call returns normally. The message has to quote the text of
        // the offending cell, x7, so that the user can find it.
        try {
            nextDocumentNumber(reg, 6);
            QFAIL("no error");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.message(), QStringLiteral("'x7' is not a valid integer value"));
        }
    }

    void choosesRowForNewDocument()
    {
        GridTable holes = tableWith({ QStringLiteral("№") },
            { { u"1"_s }, { u"2"_s }, { u""_s }, { u"4"_s }, { u""_s }, { u"6"_s } });
        // Rows 3 and 5 are both empty and the lower one, 5, is chosen; the table does not grow.
        QCOMPARE(chooseNewRow(holes, 1), 5);
        QCOMPARE(holes.rowCount(), 7);

        GridTable full = tableWith({ QStringLiteral("№") }, { { u"1"_s }, { u"2"_s } });
        // With no empty row left, one is appended: the row count goes from 3 to 4 and the new row
        // is the last, 3.
        QCOMPARE(chooseNewRow(full, 2), 3);
        QCOMPARE(full.rowCount(), 4);

        GridTable empty = tableWith({ QStringLiteral("№") }, { { u""_s } });
        QCOMPARE(chooseNewRow(empty, 1), 1);
        QCOMPARE(empty.rowCount(), 2);
    }

    void deletesDocuments()
    {
        // One counter serves the whole test. The two real deletions must leave it at 0, so the
        // single beep found at the end comes from the attempt on the header row.
        int beeps = 0;
        const gridtable::Beep beep = [&] { ++beeps; };
        GridTable only = tableWith({ u"a"_s, u"b"_s }, { { u"1"_s, u"x"_s } });
        // The only document is cleared, not removed: the table keeps a header and one row beneath
        // it, so the row count stays at 2 with both cells empty.
        deleteDocument(only, 1, beep);
        QCOMPARE(only.rowCount(), 2);
        QCOMPARE(column(only, 0), QStringList { QString() });
        QCOMPARE(only.cell(1, 1), QString());

        GridTable three = tableWith({ u"a"_s }, { { u"1"_s }, { u"2"_s }, { u"3"_s } });
        deleteDocument(three, 2, beep);
        QCOMPARE(column(three, 0), (QStringList { u"1"_s, u"3"_s }));
        deleteDocument(three, 0, beep);
        QCOMPARE(beeps, 1);
        QCOMPARE(three.rowCount(), 3);
    }

    // Every deletion can be taken back, the last first, each document at its row with its texts.
    void restoresDeletedDocuments()
    {
        // No callback is given here, so the refused deletion of the header row further down must
        // also work without one.
        const gridtable::Beep beep;
        GridTable reg = tableWith({ u"№"_s, u"Получатель"_s },
            { { u"000001"_s, u"ООО «Ромашка»"_s }, { u"000002"_s, u"ИП Петров"_s }, { u"000003"_s, u"УФК"_s },
                { u"000004"_s, u"АО «Север»"_s } });
        const GridTable before = reg;
        QList<DeletedDocument> deleted;
        for (int row : { 2, 3, 1 }) // 000002, then 000004 (moved up to row 3), then 000001
            deleted.append(*deleteDocument(reg, row, beep));
        QCOMPARE(column(reg, 0), (QStringList { u"000003"_s }));
        QCOMPARE(deleted.at(1).cells, (QStringList { u"000004"_s, u"АО «Север»"_s }));
        // Taking back in reverse order makes each remembered row valid again. 000001 returns to
        // row 1, giving 1, 3; 000004 to row 3, giving 1, 3, 4; and 000002 to row 2, which
        // completes the register. In another order the same row numbers would point at different
        // places.
        QCOMPARE(restoreDocument(reg, deleted.takeLast()), 1);
        QCOMPARE(restoreDocument(reg, deleted.takeLast()), 3);
        QCOMPARE(restoreDocument(reg, deleted.takeLast()), 2);
        QVERIFY(reg == before);

        // The header row and a row without a document give nothing to take back.
        QVERIFY(!deleteDocument(reg, 0, beep));
        GridTable holes = tableWith({ u"№"_s }, { { u"1"_s }, { u""_s }, { u"3"_s } });
        QVERIFY(!deleteDocument(holes, 2, beep));

        // Deleting the only document empties its row; taking it back fills that row again.
        GridTable only = tableWith({ u"№"_s, u"Получатель"_s }, { { u"000001"_s, u"УФК"_s } });
        // The row left behind by this deletion is empty, so the restore has to reuse it. Inserting
        // a row instead would make the count 3 and leave a blank row under the document.
        const DeletedDocument last = *deleteDocument(only, 1, beep);
        QCOMPARE(restoreDocument(only, last), 1);
        QCOMPARE(only.rowCount(), 2);
        QCOMPARE(only.cell(1, 1), u"УФК"_s);
    }

    // After a sort a document comes back at the row it was deleted from; past the end it is appended.
    void restoresAfterSortAndAtTheEnd()
    {
        const gridtable::Beep beep;
        GridTable reg = tableWith({ u"№"_s }, { { u"3"_s }, { u"1"_s }, { u"2"_s }, { u"5"_s } });
        const DeletedDocument five = *deleteDocument(reg, 4, beep);
        const DeletedDocument three = *deleteDocument(reg, 1, beep);
        // Two rows are left, 1 and 2, already in order. The documents then return by remembered
        // row and not by sort order, which is why 3 ends up above 1.
        sortRegister(reg, SortKey::Number, russian());
        QCOMPARE(column(reg, 0), (QStringList { u"1"_s, u"2"_s }));
        QCOMPARE(restoreDocument(reg, three), 1);
        QCOMPARE(column(reg, 0), (QStringList { u"3"_s, u"1"_s, u"2"_s }));
        QCOMPARE(restoreDocument(reg, five), 4);
        QCOMPARE(column(reg, 0), (QStringList { u"3"_s, u"1"_s, u"2"_s, u"5"_s }));
        // The cut leaves the header and document 3. The deleted document remembers row 4, which is
        // now past the end, so it is appended as row 2 and that actual row is returned. The same
        // DeletedDocument is used a second time, as restoring does not consume it.
        reg.setRowCount(2);
        QCOMPARE(restoreDocument(reg, five), 2);
        QCOMPARE(column(reg, 0), (QStringList { u"3"_s, u"5"_s }));
    }

    void sorts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // The sort keys travel through the data table as plain int and are cast back to SortKey in
        // the test itself.
        const int number = int(SortKey::Number), recipient = int(SortKey::Recipient), tax = int(SortKey::Tax);
        // Compared as numbers, 007 falls between 5 and 12; compared as text it would come first.
        QTest::newRow("numbers") << number << u"№"_s << QStringList { u"5"_s, u"12"_s, u"3"_s, u"007"_s }
                                 << QStringList { u"3"_s, u"5"_s, u"007"_s, u"12"_s };
        // A row with an empty key holds its place while the others are sorted around it: 5 and 3
        // trade places across row 2.
        QTest::newRow("empty key stays") << number << u"№"_s << QStringList { u"5"_s, u""_s, u"3"_s }
                                         << QStringList { u"3"_s, u""_s, u"5"_s };
        // 2 and 02 are the same number. The expected result comes from swapping rows 1 and 3 while
        // 02 stays in the middle; a stable sort would give 1, 2, 02 and fail here, so the sorting
        // method cannot be replaced freely.
        QTest::newRow("equal keys keep order") << number << u"№"_s << QStringList { u"2"_s, u"02"_s, u"1"_s }
                                               << QStringList { u"1"_s, u"02"_s, u"2"_s };
        // The order goes by character code and not by the alphabet. Small letters have higher
        // codes than capitals, so альфа comes before Яхонт, and the longer Альфа comes before its
        // own beginning Аль.
        QTest::newRow("recipients by codes descending")
            << recipient << u"Получатель"_s << QStringList { u"Альфа"_s, u"Яхонт"_s, u"альфа"_s, u"Аль"_s }
            << QStringList { u"альфа"_s, u"Яхонт"_s, u"Альфа"_s, u"Аль"_s };
        // Again a numeric order, 3 before 18, where text order would put 18 first.
        QTest::newRow("tax codes") << tax << u"45"_s << QStringList { u"18"_s, u""_s, u"3"_s }
                                   << QStringList { u"3"_s, u""_s, u"18"_s };
    }
    void sorts()
    {
        QFETCH(int, key);
        QFETCH(QString, columnName);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // The key column sits at 0 for the number sort and further right for named columns.
        const bool named = key != int(SortKey::Number);
        QList<QStringList> rows;
        // The column that is not the key holds the row's original index. After the sort that index
        // leads back to the key the row started with: in the first case key 3 must still carry
        // index 2. A sort that moved only the key cells would fail this check.
        for (int i = 0; i < before.size(); ++i)
            rows << (named ? QStringList { QString::number(i), before.at(i) }
                           : QStringList { before.at(i), QString::number(i) });
        GridTable reg
            = tableWith(named ? QStringList { u"№"_s, columnName } : QStringList { u"№"_s, u"x"_s }, rows);
        sortRegister(reg, SortKey(key), russian());
        QCOMPARE(column(reg, named ? 1 : 0), after);
        // Whole rows move: the other column follows its key.
        for (int r = 1; r < reg.rowCount(); ++r)
            QCOMPARE(before.at(reg.cell(named ? 0 : 1, r).toInt()), reg.cell(named ? 1 : 0, r));
    }

    void sortsByDate()
    {
        QStringList names(12, QString());
        names[0] = QStringLiteral("№");
        // The date sort uses the fixed column kDateColumn and needs no header texts, so the table
        // only has to be wide enough to contain that column.
        GridTable reg(12, 4);
        // As text, 05.02.2003 would come before 16.01.2003. The expected order is the reverse,
        // which shows that real dates are compared; the empty date keeps row 2.
        const QStringList dates = { u"05.02.2003"_s, u""_s, u"16.01.2003"_s };
        for (int r = 0; r < 3; ++r) {
            reg.setCell(0, r + 1, QString::number(r));
            reg.setCell(kDateColumn, r + 1, dates.at(r));
        }
        sortRegister(reg, SortKey::Date, russian());
        QCOMPARE(column(reg, kDateColumn), (QStringList { u"16.01.2003"_s, u""_s, u"05.02.2003"_s }));
    }

    // In each case the rows after the error equal the rows before it. A sort that fails must leave
    // the register untouched, so the keys have to be read before any row moves: with 9, 1, a,
    // swapping 9 and 1 first would already show.
    void sortFailures_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("number not integer")
            << int(SortKey::Number) << QStringList { u"№"_s, u"x"_s }
            << QStringList { u"9"_s, u"1"_s, u"a"_s } << u"'a' is not a valid integer value"_s
            << QStringList { u"9"_s, u"1"_s, u"a"_s };
        // The column is looked up by its header text. Without a match the index is -1, and the
        // error carries that index.
        QTest::newRow("no recipient column")
            << int(SortKey::Recipient) << QStringList { u"№"_s, u"x"_s } << QStringList { u"2"_s, u"1"_s }
            << u"List index out of bounds (-1)"_s << QStringList { u"2"_s, u"1"_s };
        QTest::newRow("no tax column")
            << int(SortKey::Tax) << QStringList { u"№"_s, u"x"_s } << QStringList { u"2"_s, u"1"_s }
            << u"List index out of bounds (-1)"_s << QStringList { u"2"_s, u"1"_s };
        QTest::newRow("tax not integer")
            << int(SortKey::Tax) << QStringList { u"№"_s, u"45"_s } << QStringList { u"2"_s, u"1"_s, u"x"_s }
            << u"'x' is not a valid integer value"_s << QStringList { u"2"_s, u"1"_s, u"x"_s };
    }
    void sortFailures()
    {
        QFETCH(int, key);
        QFETCH(QStringList, names);
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        // Only the case that has a 45 column puts its keys in column 1. Where the wanted column is
        // missing, the keys sit in column 0 merely to show that no row has moved.
        const int keyColumn = names.at(1) == QLatin1String("45") ? 1 : 0;
        QList<QStringList> rows;
        for (const QString &k : keys)
            rows << (keyColumn == 1 ? QStringList { QString(), k } : QStringList { k, QString() });
        GridTable reg = tableWith(names, rows);
        try {
            sortRegister(reg, SortKey(key), russian());
            QFAIL("no error");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(column(reg, keyColumn), after);
    }

    void sortsByDateFailsOnBadDate()
    {
        GridTable reg(12, 3);
        // This is the only date in the register, with an empty row after it. It must be rejected
        // even though there is no other date to compare it with.
        reg.setCell(kDateColumn, 1, QStringLiteral("32.13.2003"));
        try {
            sortRegister(reg, SortKey::Date, russian());
            QFAIL("no error");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.message(), QStringLiteral("'32.13.2003' is not a valid date"));
        }
    }

    void rebuildsView()
    {
        const GridTable reg = tableWith({ u"№"_s, u"Дата "_s, u"Получатель"_s },
            { { u"1"_s, u"16.01.2003"_s, u"Альфа"_s }, { u""_s, u""_s, u""_s }, { u"3"_s, u""_s, u"Бета"_s },
                { u""_s, u""_s, u""_s } });
        // A field gives the register column's name, the title shown, the width and whether it is
        // shown. The second one is switched off, and the last one names a column that the register
        // does not have.
        ViewFields fields = { { u"№"_s, u"Номер"_s, 40, true }, { u"Дата "_s, u"Дата"_s, 70, false },
            { u"Получатель"_s, u"Кому"_s, 200, true }, { u"нет такой"_s, u"Пусто"_s, 50, true } };
        GridTable view;
        ViewRows rows;
        rebuildView(view, rows, fields, reg);
        // The list maps view rows to register rows, with the header as entry 0: view row 2 shows
        // register row 3, because the empty row 2 was left out.
        QCOMPARE(rows, (ViewRows { 0, 1, 3 }));
        // Two shown fields with a register column and one without make three columns. The
        // unmatched field keeps its place and stays blank.
        QCOMPARE(view.columnCount(), 3);
        QCOMPARE(view.cell(0, 0), QStringLiteral("Номер"));
        QCOMPARE(view.cell(1, 0), QStringLiteral("Кому"));
        QCOMPARE(view.columnWidth(1), 200);
        // Empty rows after row 1 go; row 1 stays even when empty.
        QCOMPARE(view.rowCount(), 3);
        QCOMPARE(column(view, 0), (QStringList { u"1"_s, u"3"_s }));
        QCOMPARE(column(view, 2), (QStringList { u""_s, u""_s }));

        // A dragged width is kept in its field on the next rebuild.
        view.setColumnWidth(1, 123);
        // The rebuild first reads the widths back from the old view, so view and fields must still
        // belong together when it is called. View column 1 is field 2 here, since the hidden date
        // field takes no column.
        rebuildView(view, rows, fields, reg);
        QCOMPARE(fields.at(2).width, 123);
        QCOMPARE(view.columnWidth(1), 123);

        const GridTable empty
            = tableWith({ u"№"_s, u"Дата "_s, u"Получатель"_s }, { { u""_s, u""_s, u""_s } });
        // The view still holds rows from the previous register; the rebuild must replace them and
        // not add to them.
        rebuildView(view, rows, fields, empty);
        QCOMPARE(view.rowCount(), 2);
        QCOMPARE(rows, (ViewRows { 0, 1 }));
    }

    // The view starts with register rows 1 and 3. The result is true when the view now shows what
    // a rebuild would, and false when the row would have to enter or leave the view, which shifts
    // the rows below and calls for a full rebuild.
    void updatesOneViewRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("updated");
        QTest::newRow("a shown text") << 3 << QList<int> { 2 } << u"Гамма"_s << true;
        QTest::newRow("a text not shown") << 1 << QList<int> { 1 } << u"17.01.2003"_s << true;
        // Only column 1 is filled, and its field is not shown. Row 2 still has nothing to display,
        // so it stays out and the view is already correct.
        QTest::newRow("an empty row keeps out") << 2 << QList<int> { 1 } << u"17.01.2003"_s << true;
        QTest::newRow("row 1 stays when emptied") << 1 << QList<int> { 0, 2 } << QString() << true;
        QTest::newRow("an empty row comes in") << 4 << QList<int> { 0 } << u"4"_s << false;
        // Register row 3 loses both shown texts, and unlike row 1 it may not stay empty in the
        // view, so it would have to go.
        QTest::newRow("a row empties") << 3 << QList<int> { 0, 2 } << QString() << false;
    }
    void updatesOneViewRow()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, columns);
        QFETCH(QString, text);
        QFETCH(bool, updated);
        GridTable reg = tableWith({ u"№"_s, u"Дата "_s, u"Получатель"_s },
            { { u"1"_s, u"16.01.2003"_s, u"Альфа"_s }, { u""_s, u""_s, u""_s }, { u"3"_s, u""_s, u"Бета"_s },
                { u""_s, u""_s, u""_s } });
        ViewFields fields = { { u"№"_s, u"Номер"_s, 40, true }, { u"Дата "_s, u"Дата"_s, 70, false },
            { u"Получатель"_s, u"Кому"_s, 200, true } };
        GridTable view;
        ViewRows rows;
        rebuildView(view, rows, fields, reg);
        for (const int c : columns)
            reg.setCell(c, row, text);
        QCOMPARE(updateViewRow(view, rows, fields, reg, row), updated);
        // After false the contents of the view are not checked; the caller is expected to rebuild
        // it.
        if (updated) {
            // What a rebuild would show.
            GridTable rebuilt;
            ViewRows rebuiltRows;
            rebuildView(rebuilt, rebuiltRows, fields, reg);
            QCOMPARE(rows, rebuiltRows);
            QVERIFY(view == rebuilt);
        }
    }

    // Amounts read like money in the view, however they were typed; the register and the view's table
    // keep their texts.
    void viewShowsAmountsAsMoney()
    {
        // Both = and - separate the kopecks: 85000= has none, and the single digit in 1250320-5
        // counts as tens, giving 50. For the same reason -50 is 0,50 and not a negative amount.
        // Text that is no amount comes back unchanged.
        const QStringList typed = { u"85000="_s, u"1250320-5"_s, u"10 000,00"_s, u"-50"_s, u"abc"_s, u""_s };
        // The thousands are set apart by no-break spaces, so an amount cannot be broken across
        // lines. The escape takes exactly four hex digits, so the zeros after it are ordinary
        // text.
        const QStringList shown = { u"85\u00A0000,00"_s, u"1\u00A0250\u00A0320,50"_s, u"10\u00A0000,00"_s,
            u"0,50"_s, u"abc"_s, QString() };
        for (qsizetype i = 0; i < typed.size(); ++i)
            QCOMPARE(amountAsMoney(typed.at(i)), shown.at(i));
        const GridTable reg = tableWith({ u"№"_s, u"Сумма"_s }, { { u"1"_s, u"85000="_s } });
        ViewFields fields = { { u"№"_s, u"№"_s, 40, true }, { u"Сумма"_s, u"Сумма платежа"_s, 90, true } };
        GridTable view;
        ViewRows rows;
        rebuildView(view, rows, fields, reg);
        QCOMPARE(view.cell(1, 1), u"85000="_s);
        // The amount columns are given as view column indexes, which lets the display format them
        // while the cells keep what was typed.
        QCOMPARE(amountColumns(view, fields), QList<int> { 1 });
    }

    void selectionSummary_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("summary");
        // The noun must agree with the count: 1 документ, 3 документа, 5 документов.
        QTest::newRow("one") << QList<int> { 1 }
                             << u"Выделено: 1 документ на сумму 85\u00A0000,00 ₽"_s;
        // 85 000 + 150 000 + 15 320 = 250 320.
        QTest::newRow("three") << QList<int> { 1, 2,
            3 } << u"Выделено: 3 документа на сумму 250\u00A0320,00 ₽"_s;
        // Row 6 is empty and row 7 lies past the end of the table; neither is counted. The
        // document with abc is one of the five but adds nothing to the sum and is reported
        // separately, while -50 adds 0,50.
        QTest::newRow("five, one unreadable, one empty row") << QList<int> {
            1, 2, 3, 4, 5, 6, 7
        } << u"Выделено: 5 документов на сумму 250\u00A0320,50 ₽; сумма не читается: 1"_s;
        QTest::newRow("no document") << QList<int> { 6 } << QString();
    }

    void selectionSummary()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, summary);
        const GridTable reg = tableWith({ u"№"_s, u"Сумма"_s },
            { { u"1"_s, u"85000="_s }, { u"2"_s, u"150 000,00"_s }, { u"3"_s, u"15320="_s },
                { u"4"_s, u"-50"_s }, { u"5"_s, u"abc"_s }, { u""_s, u""_s } });
        // The namespace is needed because this slot has the same name as the function and would
        // hide it.
        QCOMPARE(app::selectionSummary(reg, rows), summary);
    }

    void removesRowsFromView()
    {
        GridTable view = tableWith({ u"№"_s }, { { u"1"_s }, { u"2"_s }, { u"3"_s }, { u"4"_s } });
        ViewRows rows = { 0, 1, 2, 3, 4 };
        // Both bounds are view rows and both are included. The map is shortened together with the
        // table; if they drifted apart, view row 2 would lead to the wrong document instead of
        // register row 4.
        removeViewRows(view, rows, 2, 3);
        QCOMPARE(column(view, 0), (QStringList { u"1"_s, u"4"_s }));
        QCOMPARE(rows, (ViewRows { 0, 1, 4 }));
        QCOMPARE(registerRowOf(rows, 2), 4);
        // Removing the last documents leaves one blank row under the header, as in an empty
        // register.
        removeViewRows(view, rows, 1, 2);
        QCOMPARE(column(view, 0), QStringList { QString() });
        QCOMPARE(view.rowCount(), 2);
    }

    void taxSortHidesRowsWithoutCode()
    {
        const GridTable reg
            = tableWith({ u"№"_s, u"45"_s }, { { u"1"_s, u"3"_s }, { u"2"_s, u""_s }, { u"3"_s, u"18"_s } });
        // The view shows only the number, so the tax code cannot be read from it. Each view row
        // has to be traced through rows to the register, where row 2 has no code and is dropped
        // from both the view and the map.
        ViewFields fields = { { u"№"_s, u"№"_s, 40, true } };
        GridTable view;
        ViewRows rows;
        rebuildView(view, rows, fields, reg);
        hideRowsWithoutTax(view, rows, reg);
        QCOMPARE(column(view, 0), (QStringList { u"1"_s, u"3"_s }));
        QCOMPARE(rows, (ViewRows { 0, 1, 3 }));
    }
};

// The tests need no window, so a main without a GUI application is enough. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestRegisterLogic)
#include "tst_register_logic.moc"
