// SPDX-License-Identifier: GPL-3.0-or-later
// The search query: matching, order and repeats, marks, and the books read from their files.
#include "app/core/books.h"
#include "app/core/search.h"

#include "gridtable/gridtablefile.h"
#include "platform/programdir.h"

#include "../errorof.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using gridtable::GridTable;
using namespace app;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<app::SearchHit>)

namespace {

// Number, payer and sum of each document.
GridTable registerOf(const QList<QStringList> &documents)
{
    // Row 0 is left for the headings, so document i stands in row i + 1 and the rows in the
    // expected hits count from 1. A document given with fewer than three texts gets empty cells
    // for the rest.
    GridTable t(3, int(documents.size()) + 1);
    for (int r = 0; r < documents.size(); ++r)
        for (int c = 0; c < 3; ++c)
            t.setCell(c, r + 1, documents.at(r).value(c));
    return t;
}

// Each hit written "number/row".
QList<SearchHit> hitsOf(const QString &book, const QStringList &numbers)
{
    // "12/1" becomes a hit with number "12" in row 1.
    QList<SearchHit> hits;
    for (const QString &hit : numbers)
        hits.append({ book, hit.section(u'/', 0, 0), hit.section(u'/', 1).toInt() });
    return hits;
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void searchesMarkedColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("marks");
        QTest::addColumn<QStringList>("numbers");
        const QList<bool> numberAndSum { true, false, true };
        // A hit is recorded per matching cell, not per document. Row 1 holds "12" in its number
        // and inside the sum "112-00", so it appears twice. Row 2 matches through "12-50" but is
        // reported under its own number, 3.
        QTest::newRow("number and sum both hold it")
            << u"12"_s << numberAndSum << QStringList { u"12/1"_s, u"12/1"_s, u"3/2"_s };
        // Matching respects case: only row 2 has the name in lowercase.
        QTest::newRow("with case") << u"ромашка"_s << QList<bool> { true, true, true }
                                   << QStringList { u"3/2"_s };
        QTest::newRow("payer only") << u"Ромашка"_s << QList<bool> { false, true, false }
                                    << QStringList { u"12/1"_s };
        QTest::newRow("nothing marked") << u"12"_s << QList<bool> { false, false, false } << QStringList {};
        // An empty text finds nothing, even though every string contains it.
        QTest::newRow("empty text") << QString() << QList<bool> { true, true, true } << QStringList {};
    }
    void searchesMarkedColumns()
    {
        QFETCH(QString, text);
        QFETCH(QList<bool>, marks);
        QFETCH(QStringList, numbers);
        const GridTable reg = registerOf(
            { { u"12"_s, u"ООО Ромашка"_s, u"112-00"_s }, { u"3"_s, u"ооо ромашка"_s, u"12-50"_s } });
        QList<SearchHit> hits;
        searchRegister(reg, u"Касса"_s, { text, marks }, hits);
        QCOMPARE(hits, hitsOf(u"Касса"_s, numbers));
    }

    // The register has three columns and the query two marks. The match in column 0 does not end
    // the row, so the search goes on to column 2 and fails on the missing mark instead of taking
    // it for unmarked.
    void aColumnWithoutAMarkStopsTheSearch()
    {
        const GridTable reg = registerOf({ { u"1"_s } });
        QList<SearchHit> hits;
        QCOMPARE(errorOf([&] {
            searchRegister(reg, u"Касса"_s, { u"1"_s, { true, true } }, hits);
        }),
            u"List index out of bounds (2)"_s);
    }

    // Four books are asked for and no file is written for "Б". It has to be reported through the
    // callback while the search carries on, so the hit from "В" still follows the one from "А".
    void searchesTheCurrentBookInMemoryAndSkipsUnreadableBooks()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(u"Document"_s);
        const platform::ProgramDir programDir(dir.path());
        const Books books(programDir);
        gridtable::writeGridTable(registerOf({ { u"7"_s, u"Альфа"_s } }), books.registerPath(u"А"_s));
        gridtable::writeGridTable(registerOf({ { u"9"_s, u"Альфа"_s } }), books.registerPath(u"В"_s));
        // The saved file of "Г" has no match at all. The expected hit in its row 2 can therefore
        // come only from the register passed in memory.
        gridtable::writeGridTable(registerOf({ { u"1"_s, u"Бета"_s } }), books.registerPath(u"Г"_s));
        // "Г" is current: its second document is typed, not yet saved.
        const GridTable current = registerOf({ { u"1"_s, u"Бета"_s }, { u"2"_s, u"Альфа"_s } });
        QStringList skipped;
        GridTable scratch;
        const QList<SearchHit> hits = searchBooks(books, { u"А"_s, u"Б"_s, u"В"_s, u"Г"_s }, programDir,
            { u"Альфа"_s, { false, true, false } }, { u"Г"_s, &current }, scratch,
            [&](const QString &book, const QString &message) { skipped << book + u": "_s + message; });
        QCOMPARE(
            hits, (QList<SearchHit> { { u"А"_s, u"7"_s, 1 }, { u"В"_s, u"9"_s, 1 }, { u"Г"_s, u"2"_s, 2 } }));
        // The message names the register that could not be read.
        QCOMPARE(skipped.size(), 1);
        // The error text comes first and the path follows on a new line, with the separators of
        // the platform.
        QVERIFY2(skipped.first().startsWith(u"Б: File not found\n"_s), qPrintable(skipped.first()));
        QVERIFY2(skipped.first().contains(QDir::toNativeSeparators(books.registerPath(u"Б"_s))),
            qPrintable(skipped.first()));
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
