// SPDX-License-Identifier: GPL-3.0-or-later
// Files shared with other programs: set-aside copies of damaged files, conflict copies, file locks.
#include "platform/diskcheck.h"
#include "platform/filelock.h"
#include "platform/runtimeerror.h"
#include "platform/setaside.h"
#include "platform/textfile.h"
#include "tests/errorof.h"
#include "tests/filebytes.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Writes bytes and gives the file the modification time it had, as a program may within one tick of a
// coarse clock.
void writeBytesKeepingTime(const QString &path, const QByteArray &bytes)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
    f.write(bytes);
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

const QDateTime kMoment(QDate(2026, 12, 20), QTime(15, 30, 0));

std::function<void(TextWriter &)> writing(const QByteArray &bytes)
{
    return [bytes](TextWriter &out) { out.writeBytes(bytes); };
}

} // namespace

class TestSharedFiles : public QObject {
    Q_OBJECT

private slots:
    // Every system names its user its own way; the holder named in the messages is this one.
    void initTestCase() { qputenv("USERNAME", "buh"); }

    // Two damages keep two copies, named with their date and time; the same damage read again
    // makes no third one.
    void everyDamagedVersionIsKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        writeBytes(file, "first damage");
        const QString first = setAsideDamaged(file, kMoment);
        QCOMPARE(QFileInfo(first).fileName(), u"Касса.ptd.bad-20261220-153000"_s);
        QCOMPARE(setAsideDamaged(file, kMoment.addSecs(5)), first);

        writeBytes(file, "second damage");
        const QString second = setAsideDamaged(file, kMoment);
        QCOMPARE(QFileInfo(second).fileName(), u"Касса.ptd.bad-20261220-153000-2"_s);
        QCOMPARE(readBytes(first), QByteArray("first damage"));
        QCOMPARE(readBytes(second), QByteArray("second damage"));
        QCOMPARE(setAsideNote(u"Касса.ptd"_s, second),
            u"Файл Касса.ptd повреждён и сохранён как Касса.ptd.bad-20261220-153000-2"_s);
    }

    void readThatFailsSetsTheFileAsideFirst()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Bankplat.bds"_s);
        QCOMPARE(errorOf([&] {
            readOrSetAside(file, u"Bankplat.bds"_s, [] { throw RuntimeError(u"File not found"_s); });
        }),
            u"File not found"_s);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        writeBytes(file, QByteArray(3000, '\x07'));
        const QString error = errorOf([&] {
            readOrSetAside(
                file, u"Bankplat.bds"_s, [] { throw RuntimeError(u"'x' is not a valid integer value"_s); });
        });
        const QStringList copies = QDir(dir.path()).entryList({ u"Bankplat.bds.bad-*"_s });
        QCOMPARE(copies.size(), 1);
        QCOMPARE(error,
            u"'x' is not a valid integer value\nФайл Bankplat.bds повреждён и сохранён как "_s
                + copies.first());
        QCOMPARE(readBytes(dir.filePath(copies.first())), QByteArray(3000, '\x07'));
    }

    // A file another program wrote since it was read is not written over: the write goes into a
    // conflict copy beside it, and the error names it. A file nobody changed is written over.
    void writeChecksTheFileOnDisk()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"setyp.ini"_s);
        writeBytes(file, "read");
        DiskCheck check(file);
        check.noteRead();
        const auto write = writing;
        check.write(write("mine 1"));
        QCOMPARE(readBytes(file), QByteArray("mine 1"));
        check.write(write("mine 2"), kMoment);
        QCOMPARE(readBytes(file), QByteArray("mine 2"));

        // Same size, so only the time or the bytes tell.
        writeBytes(file, "theirs");
        QCOMPARE(errorOf([&] { check.write(write("mine 3"), kMoment); }),
            u"Файл setyp.ini изменён другой программой после того, как был прочитан, и не перезаписан. "
            "Ваши изменения сохранены рядом с ним в файле setyp.ini.conflict-20261220-153000."_s);
        QCOMPARE(readBytes(file), QByteArray("theirs"));
        QCOMPARE(readBytes(file + u".conflict-20261220-153000"_s), QByteArray("mine 3"));

        QFile::remove(file);
        QVERIFY(!errorOf([&] { check.write(write("mine 4"), kMoment); }).isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // The reader stamps the bytes it read, once it is done, without reading the file again: bytes written
    // since at the same size and time still make the write go into a conflict copy, and the same bytes again
    // do not.
    void stampDescribesTheBytesRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        writeBytes(file, "Ver2.1\r\nread");
        FileStamp stamp;
        QCOMPARE(TextReader(file, &stamp).readLine(), u"Ver2.1"_s);
        QCOMPARE(stamp, FileStamp::of(file));

        writeBytesKeepingTime(file, "Ver2.1\r\nsame");
        QVERIFY(!(stamp == FileStamp::of(file)));
        writeBytesKeepingTime(file, "Ver2.1\r\nread");
        QCOMPARE(stamp, FileStamp::of(file));

        DiskCheck check(file);
        check.noteRead(stamp);
        writeBytesKeepingTime(file, "Ver2.1\r\nsame");
        QVERIFY(!errorOf([&] { check.write(writing("mine"), kMoment); }).isEmpty());
        QCOMPARE(readBytes(file), QByteArray("Ver2.1\r\nsame"));
        QCOMPARE(readBytes(file + u".conflict-20261220-153000"_s), QByteArray("mine"));

        // A file that is not there is stamped as missing before the reader fails.
        const QString missing = dir.filePath(u"Склад.ptd"_s);
        FileStamp none;
        none.exists = true;
        QVERIFY(!errorOf([&] { TextReader gone(missing, &none); }).isEmpty());
        QCOMPARE(none, FileStamp::of(missing));
        QVERIFY(!none.exists);
    }

    // The writer stamps the bytes it wrote, without reading the file back: the next write goes over it,
    // while another program's rewrite after it, at the same size and time, still makes a conflict copy.
    // A write of the bytes the file holds only gives it the time of a write. A failed write leaves the
    // version read as it was.
    void writeStampsWhatItWrote()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        writeBytes(file, "read");
        FileStamp stamp = FileStamp::of(file);
        TextWriter writer(file, &stamp);
        writer.writeBytes("mine 1");
        writer.commit();
        QCOMPARE(stamp, FileStamp::of(file));

        DiskCheck check(file);
        check.noteRead();
        check.write(writing("mine 2"));
        check.write(writing("mine 3"));
        QCOMPARE(readBytes(file), QByteArray("mine 3"));
        writeBytesKeepingTime(file, "theirs");
        QVERIFY(!errorOf([&] { check.write(writing("mine 4"), kMoment); }).isEmpty());
        QCOMPARE(readBytes(file), QByteArray("theirs"));
        QCOMPARE(readBytes(file + u".conflict-20261220-153000"_s), QByteArray("mine 4"));

        // The same bytes again: the file keeps them and takes the time of the write.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        DiskCheck same(file);
        same.noteRead();
        same.write(writing("theirs"));
        QCOMPARE(readBytes(file), QByteArray("theirs"));
        QVERIFY(QFileInfo(file).lastModified() > old.addDays(1));
        same.write(writing("theirs"));
        writeBytesKeepingTime(file, "mine 5");
        QVERIFY(!errorOf([&] { same.write(writing("mine 6"), kMoment.addSecs(1)); }).isEmpty());
        QCOMPARE(readBytes(file), QByteArray("mine 5"));

        DiskCheck failing(file);
        failing.noteRead();
        QCOMPARE(errorOf([&] {
            failing.write([](TextWriter &out) {
                out.writeBytes("half");
                throw RuntimeError(u"Disk full"_s);
            });
        }),
            u"Disk full"_s);
        failing.write(writing("mine 7"));
        QCOMPARE(readBytes(file), QByteArray("mine 7"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    void lockIsHeldByOneProgramAndSaysWho()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        FileLock first(file);
        QVERIFY(first.tryLock());
        QVERIFY(first.tryLock());
        FileLock second(file);
        QVERIFY(!second.tryLock());
        // Windows gives the computer's name in capitals: its names are the same in either case.
        const QString holder = u"пользователь buh, компьютер %1"_s.arg(QSysInfo::machineHostName());
        QVERIFY2(second.holder().compare(holder, Qt::CaseInsensitive) == 0, qPrintable(second.holder()));
        first.unlock();
        QVERIFY(second.tryLock());
    }

    // A lock started ahead finds what tryLock() would have found, whoever asks first.
    void lockStartedAheadFindsTheSame()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        const QString holder = u"пользователь buh, компьютер %1"_s.arg(QSysInfo::machineHostName());
        {
            FileLock first(file);
            QVERIFY(first.tryLock());
            FileLock ahead(file);
            ahead.tryLockAhead();
            QVERIFY2(ahead.holder().compare(holder, Qt::CaseInsensitive) == 0, qPrintable(ahead.holder()));
            QVERIFY(!ahead.isLocked());
            first.unlock();
            QVERIFY(ahead.tryLock());
        }
        {
            FileLock ahead(file);
            ahead.tryLockAhead();
            ahead.tryLockAhead(); // keeps the lock under way
            QVERIFY(ahead.tryLock());
            FileLock second(file);
            QVERIFY(!second.tryLock());
            QVERIFY2(second.holder().compare(holder, Qt::CaseInsensitive) == 0, qPrintable(second.holder()));
            ahead.tryLockAhead(); // keeps the lock held
            QVERIFY(ahead.isLocked());
        }
        // Started beside another program's tryLock(), exactly one of them holds the file.
        for (int round = 0; round < 20; ++round) {
            FileLock ahead(file);
            ahead.tryLockAhead();
            FileLock second(file);
            const bool secondHolds = second.tryLock();
            QCOMPARE(ahead.isLocked(), !secondHolds);
            QVERIFY(ahead.holder().compare(holder, Qt::CaseInsensitive) == 0);
        }
    }

    // Giving a lock up while it is still being taken waits for it and removes both lock files.
    void lockGivenUpWhileBeingTaken_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("unlock") << false;
        QTest::newRow("destructor") << true;
    }

    void lockGivenUpWhileBeingTaken()
    {
        QFETCH(bool, destroyed);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        auto ahead = std::make_unique<FileLock>(file);
        ahead->tryLockAhead();
        if (destroyed) {
            ahead.reset();
        } else {
            ahead->unlock();
            QVERIFY(!ahead->isLocked());
        }
        QVERIFY(!QFile::exists(file + u".lock"_s));
        QVERIFY(!QFile::exists(file + u".lock.user"_s));
        FileLock next(file);
        QVERIFY(next.tryLock());
    }

#ifdef Q_OS_UNIX
    // The lock of a program that ended without giving it up (its process is gone) is taken over.
    void staleLockIsTakenOver()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Касса.ptd"_s);
        const pid_t child = fork();
        if (child == 0) {
            FileLock crashed(file);
            _exit(crashed.tryLock() ? 0 : 1); // ends without unlocking, as a killed program does
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(file + u".lock"_s));
        FileLock lock(file);
        QVERIFY(lock.tryLock());
    }
#endif
};

QTEST_GUILESS_MAIN(TestSharedFiles)
#include "tst_sharedfiles.moc"
