// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs on one program folder (a shared drive): the book and the databases have one writer,
// a file changed on disk is never written over, and a damaged database is kept.
#include "shellfixture.h"
#include "tests/filebytes.h"

#include "app/core/bookhold.h"
#include "platform/filelock.h"
#include "refdb/databasewindow.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

const QList<QStringList> kDocuments = {
    { u"000001"_s, u"01.02.2004"_s, u"ООО Ромашка"_s, u"01"_s },
    { u"000002"_s, u"02.02.2004"_s, u"ЗАО Лютик"_s, u"02"_s },
};

// A second program on the folder of the first: its own seams, workspace and windows.
struct SecondProgram {
    platform::ScriptedUi ui;
    std::unique_ptr<workspace::Workspace> ws;
    std::unique_ptr<app::WindowRegistry> windows;

    explicit SecondProgram(const QString &folder)
    {
        ws = std::make_unique<workspace::Workspace>(platform::ProgramDir(folder), russianLocale());
        windows = std::make_unique<app::WindowRegistry>(*ws, ui);
    }
    ~SecondProgram() { stop(); }
    void stop()
    {
        if (windows)
            windows->form1().close();
        windows.reset();
        ws.reset();
    }
    app::TForm1 &main() const { return windows->form1(); }
    void activate()
    {
        QCoreApplication::processEvents();
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
};

// The computer as the lock names it: on Windows, as the system spells it (in capitals).
QString holder()
{
#ifdef Q_OS_WIN
    const QString computer = qEnvironmentVariable("COMPUTERNAME");
#else
    const QString computer = QSysInfo::machineHostName();
#endif
    return u"пользователь buh, компьютер %1"_s.arg(computer);
}

} // namespace

class TestSharedFolder : public QObject {
    Q_OBJECT

private slots:
    // Every system names its user its own way; the holder named in the messages is this one.
    void initTestCase() { qputenv("USERNAME", "buh"); }

    // The second program opens the book the first one holds read-only and says who holds it;
    // nothing it does reaches the files, so every document the first one saved is kept.
    void secondProgramOpensTheBookReadOnly()
    {
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        setyp[0] = u"Касса"_s;
        shell.writeLines(u"setyp.ini"_s, setyp);
        const QByteArray databases = readBytes(shell.path(u"Bankplat.bds"_s));
        const QByteArray book = readBytes(shell.path(u"Document/Касса.ptd"_s));

        SecondProgram second(shell.dir.path());
        second.activate();
        QCOMPARE(second.main().currentBook(), u"Касса"_s);
        QCOMPARE(second.ui.scriptedBoxes.texts(),
            (QStringList {
                u"Справочники и настройки (postavchik.bds, BaseLUSCH.bds, Bankplat.bds, Bankpolush.bds, "
                "Naznach.bds, Nalog.bds, setyp.ini) открыты в другой программе (%1). Здесь ими можно "
                "пользоваться, но изменения в них сохранены не будут."_s.arg(holder()),
                u"Книга «Касса» открыта в другой программе (%1). Здесь она открыта только для просмотра: "
                "документы можно смотреть, искать, печатать и выгружать, но не изменять."_s.arg(holder()) }));
        const QString refused = u"Книга «Касса» открыта в другой программе (%1): добавлять, изменять, "
                                "удалять и сортировать документы нельзя."_s.arg(holder());
        for (const char *action : { "N60", "N61", "N62", "N63", "N18" }) {
            second.ui.scriptedBoxes.clear();
            trigger(&second.main(), action);
            QCOMPARE(second.ui.scriptedBoxes.texts(), QStringList { refused });
        }
        second.ws->registerTable.setCell(0, 1, u"999999"_s);
        second.windows->form6().Button2Click();
        second.stop();
        QCOMPARE(readBytes(shell.path(u"Document/Касса.ptd"_s)), book);
        QCOMPARE(readBytes(shell.path(u"Bankplat.bds"_s)), databases);

        shell.stop();
        const QStringList saved = shell.lines(u"Document/Касса.ptd"_s);
        QVERIFY(saved.contains(u"ЗАО Лютик"_s));
        QVERIFY(!saved.contains(u"999999"_s));
        QVERIFY(!QFile::exists(shell.path(u"Document/Касса.ptd.lock"_s)));
    }

    // The register is read while its lock is being taken: when the program that held the book wrote
    // it anew meanwhile (at its exit, before giving the lock up), it is read again under the lock.
    void registerWrittenWhileItsLockIsTakenIsReadAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Касса.ptd"_s);
        app::BookHold hold;
        hold.take(u"Касса"_s, path);
        const platform::FileStamp missing = platform::FileStamp::of(path);
        writeBytes(path, "Ver2.1\r\n0\r\n");
        QVERIFY(!hold.noteRead(missing));
        const platform::FileStamp read = platform::FileStamp::of(path);
        QVERIFY(hold.noteRead(missing)); // the second read is noted as it is
        hold.release();

        hold.take(u"Касса"_s, path);
        writeBytes(path, "Ver2.1\r\n1\r\n35\r\n");
        QVERIFY(!hold.noteRead(read));
        const platform::FileStamp written = platform::FileStamp::of(path);
        QVERIFY(hold.noteRead(written));
        QVERIFY(!hold.readOnly());

        // The same book again keeps its lock, held all along: what was read stays read.
        hold.take(u"Касса"_s, path);
        QVERIFY(hold.noteRead(read));
        // Another program opens the book read-only and never writes it, whatever it read.
        app::BookHold other;
        other.take(u"Касса"_s, path);
        QVERIFY(other.noteRead(read));
        QVERIFY(other.readOnly());
        QCOMPARE(other.heldElsewhere(), u"Книга «Касса» открыта в другой программе (%1)"_s.arg(holder()));
        // A register unchanged since it was read needs no second read.
        hold.release();
        app::BookHold next;
        next.take(u"Касса"_s, path);
        QVERIFY(next.noteRead(written));
        QVERIFY(!next.readOnly());
    }

#ifdef Q_OS_UNIX
    // A program that crashed left its lock beside the book: the next one takes it over and writes.
    void staleLockOfACrashedProgramIsTakenOver()
    {
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        shell.stop();
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        QCOMPARE(setyp.value(0), u"Касса"_s);
        const QString book = shell.path(u"Document/Касса.ptd"_s);
        const pid_t crashed = fork();
        if (crashed == 0) {
            platform::FileLock lock(book);
            _exit(lock.tryLock() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(crashed, &status, 0), crashed);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(book + u".lock"_s));

        shell.start();
        shell.activate();
        QCOMPARE(shell.errors(), QStringList());
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        shell.stop();
        QVERIFY(shell.lines(u"Document/Касса.ptd"_s).contains(u"000042"_s));
    }
#endif

    // Another program that ignores the lock wrote the register: the exit writes its own register
    // beside it as a conflict copy and says so.
    void registerChangedOnDiskGetsAConflictCopy()
    {
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        shell.main().SwitchBook();
        const QString file = shell.path(u"Document/Касса.ptd"_s);
        QByteArray theirs = readBytes(file);
        theirs.replace("ООО Ромашка", "ООО Другая");
        writeBytes(file, theirs);
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        shell.stop();

        QCOMPARE(readBytes(file), theirs);
        const QStringList copies = QDir(shell.path(u"Document"_s)).entryList({ u"Касса.ptd.conflict-*"_s });
        QCOMPARE(copies.size(), 1);
        QVERIFY(shell.lines(u"Document/"_s + copies.first()).contains(u"000042"_s));
        QCOMPARE(withoutTimes(shell.errors()),
            QStringList { u"Файл Касса.ptd изменён другой программой после того, как был прочитан, и не "
                          "перезаписан. Ваши изменения сохранены рядом с ним в файле "
                          "Касса.ptd.conflict-<date-time>."_s });
    }

    // 3,000 bytes of garbage in the payer's banks: the file is set aside before the exit writes the
    // empty database, and a second damage keeps a second copy.
    void damagedDatabaseIsKept()
    {
        ShellFixture shell;
        const QString file = shell.path(u"Bankplat.bds"_s);
        QList<QByteArray> damages;
        for (const char fill : { 'x', 'y' }) {
            damages.append(QByteArray(3000, fill));
            writeBytes(file, damages.last());
            shell.start();
            shell.activate();
            QCOMPARE(withoutTimes(shell.errors().value(0)),
                u"'%1' is not a valid integer value\nФайл Bankplat.bds повреждён и сохранён как "
                "Bankplat.bds.bad-<date-time>"_s.arg(QString(3000, QLatin1Char(fill))));
            shell.stop();
            shell.ui.scriptedBoxes.clear();
        }
        const QStringList copies = shell.setAsideCopies(u"Bankplat.bds"_s);
        QCOMPARE(copies.size(), 2);
        QCOMPARE(readBytes(shell.path(copies.at(0))), damages.at(0));
        QCOMPARE(readBytes(shell.path(copies.at(1))), damages.at(1));
    }
};

QTEST_MAIN(TestSharedFolder)
#include "tst_shared_folder.moc"
