// SPDX-License-Identifier: GPL-3.0-or-later
// The current book's register read ahead of the first activation: taken only as the activation would read it.
#include "app/core/bookhold.h"
#include "app/core/books.h"
#include "app/core/registerreadahead.h"
#include "tests/filebytes.h"
#include "tests/printform/taxpayment.h"

#include "gridtable/gridtablefile.h"
#include "platform/cp1251.h"

#include <QTemporaryDir>
#include <QTest>

#include <iterator>

using namespace app;
using namespace Qt::StringLiterals;

namespace {

// A register of the single tax payment in every column, the rows told apart by their numbers.
gridtable::GridTable taxPayments(int documents)
{
    gridtable::GridTable table(int(std::size(kTaxPayment)), documents + 1);
    for (int c = 0; c < table.columnCount(); ++c) {
        table.setCell(c, 0, QString::fromUtf16(kTaxPayment[c].alias));
        for (int r = 1; r <= documents; ++r)
            table.setCell(c, r, QString::fromUtf16(kTaxPayment[c].text));
        table.setColumnWidth(c, 40 + c);
    }
    for (int r = 1; r <= documents; ++r)
        table.setCell(0, r, QString::number(r).rightJustified(6, u'0'));
    return table;
}

void compareTables(const gridtable::GridTable &actual, const gridtable::GridTable &expected)
{
    QCOMPARE(actual.columnCount(), expected.columnCount());
    QCOMPARE(actual.rowCount(), expected.rowCount());
    for (int c = 0; c < expected.columnCount(); ++c) {
        QCOMPARE(actual.columnWidth(c), expected.columnWidth(c));
        for (int r = 0; r < expected.rowCount(); ++r)
            QCOMPARE(actual.cell(c, r), expected.cell(c, r));
    }
}

// A program folder whose setyp.ini names book, with the register of "Касса".
class Folder {
public:
    explicit Folder(const QString &book)
    {
        writeBytes(dir.filePath(u"setyp.ini"_s), platform::cp1251::encode(QString(book + u"\r\n2\r\n"_s)));
        QDir(dir.path()).mkdir(u"Document"_s);
        gridtable::writeGridTable(taxPayments(3), registerPath(u"Касса"_s));
    }
    platform::ProgramDir programDir() const { return platform::ProgramDir(dir.path()); }
    QString registerPath(const QString &book) const { return Books(programDir()).registerPath(book); }

    QTemporaryDir dir;
};

} // namespace

class TestRegisterReadAhead : public QObject {
    Q_OBJECT

private slots:
    // The register is read as the first activation reads it, file stamp included, and only once.
    void readsTheRegisterTheSettingsName()
    {
        Folder folder(u"Касса"_s);
        RegisterReadAhead ahead(folder.programDir());
        const QString path = folder.registerPath(u"Касса"_s);
        gridtable::GridTable table;
        platform::FileStamp stamp;
        QVERIFY(ahead.take(path, table, stamp));
        gridtable::GridTable expected;
        platform::FileStamp expectedStamp;
        gridtable::readGridTable(expected, path, folder.programDir(), &expectedStamp);
        compareTables(table, expected);
        QVERIFY(stamp == expectedStamp);
        QVERIFY(!ahead.take(path, table, stamp));
    }

    // Whatever the first activation would not open, or would open with an error, is not given: its
    // own read meets the same file and the same error.
    void givesNothingTheActivationWouldNotTake_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QByteArray>("registerBytes");
        QTest::newRow("another book") << u"Касса"_s << u"Вторая"_s << QByteArray();
        QTest::newRow("damaged register") << u"Касса"_s << u"Касса"_s << QByteArray("Ver2.1\r\n3\r\nx\r\n");
        QTest::newRow("no book") << u"Basenotfount"_s << u"Касса"_s << QByteArray();
        QTest::newRow("unsafe name") << u"..\\Касса"_s << u"..\\Касса"_s << QByteArray();
        QTest::newRow("setyp.ini missing") << QString() << u"Касса"_s << QByteArray();
    }
    void givesNothingTheActivationWouldNotTake()
    {
        QFETCH(QString, book);
        QFETCH(QString, asked);
        QFETCH(QByteArray, registerBytes);
        Folder folder(book);
        if (book.isNull())
            QVERIFY(QFile::remove(folder.dir.filePath(u"setyp.ini"_s)));
        if (!registerBytes.isEmpty())
            writeBytes(folder.registerPath(u"Касса"_s), registerBytes);
        // A register outside the books folder too, where the unsafe name points.
        QVERIFY(QFile::copy(folder.registerPath(u"Касса"_s), folder.dir.filePath(u"Касса.ptd"_s)));
        RegisterReadAhead ahead(folder.programDir());
        gridtable::GridTable table = taxPayments(1);
        platform::FileStamp stamp;
        QVERIFY(!ahead.take(folder.registerPath(asked), table, stamp));
        compareTables(table, taxPayments(1));
        QVERIFY(!stamp.exists);
    }

    // The register's lock is started with the read: opening that book takes it; whatever else comes
    // first gives it up, so no other book stays locked.
    void givesTheLockUpUnlessItsBookIsOpened_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("the book") << u"Касса"_s;
        QTest::newRow("another book") << u"Вторая"_s;
        QTest::newRow("none") << QString();
    }
    void givesTheLockUpUnlessItsBookIsOpened()
    {
        QFETCH(QString, opened);
        Folder folder(u"Касса"_s);
        const QString lockFile = folder.registerPath(u"Касса"_s) + u".lock"_s;
        RegisterReadAhead ahead(folder.programDir());
        std::unique_ptr<platform::FileLock> lock;
        if (opened.isNull()) {
            ahead.drop();
        } else {
            lock = ahead.takeLock(folder.registerPath(opened));
            gridtable::GridTable table;
            platform::FileStamp stamp;
            QCOMPARE(ahead.take(folder.registerPath(opened), table, stamp), opened == u"Касса"_s);
        }
        QCOMPARE(bool(lock), opened == u"Касса"_s);
        QCOMPARE(lock && lock->isLocked(), opened == u"Касса"_s);
        QCOMPARE(QFile::exists(lockFile), opened == u"Касса"_s);
        lock.reset();
        QVERIFY(!QFile::exists(lockFile));
    }

    // What was read ahead is a read beside the lock: a register written anew since is read again.
    void registerWrittenAfterTheReadIsReadAgain_data()
    {
        QTest::addColumn<bool>("written");
        QTest::newRow("unchanged") << false;
        QTest::newRow("written anew") << true;
    }
    void registerWrittenAfterTheReadIsReadAgain()
    {
        QFETCH(bool, written);
        Folder folder(u"Касса"_s);
        const QString path = folder.registerPath(u"Касса"_s);
        RegisterReadAhead ahead(folder.programDir());
        std::unique_ptr<platform::FileLock> lock = ahead.takeLock(path);
        gridtable::GridTable table;
        platform::FileStamp stamp;
        QVERIFY(ahead.take(path, table, stamp));
        if (written)
            gridtable::writeGridTable(taxPayments(4), path);
        BookHold hold;
        hold.takeAhead(path, std::move(lock));
        hold.take(u"Касса"_s, path);
        QCOMPARE(hold.noteRead(stamp), !written);
        QVERIFY(!hold.readOnly());
    }
};

QTEST_GUILESS_MAIN(TestRegisterReadAhead)
#include "tst_register_readahead.moc"
