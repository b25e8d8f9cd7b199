// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the data file check and the preparer, the first activation's branches, its retry, closing.
#include "shellfixture.h"
#include "tests/errorof.h"
#include "tests/filebytes.h"

#include "app/core/settingsstore.h"
#include "app/core/startup.h"

#include <QDir>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The expected text has "<date-time>" where the real copy's name has its time, so it matches an
// error only after withoutTimes() has been applied to it. The frame around the sentence comes from
// app::damagedSettingsNotice. It is built during static initialisation, before QTEST_MAIN makes
// the application object, so that function must not need one.
const QString kSettingsNotice = app::damagedSettingsNotice(
    u"Файл настроек setyp.ini повреждён и сохранён как setyp.ini.bad-<date-time>"_s);

} // namespace

// Runs the program's start-up against temporary folders, from the check of the data files to the
// files written at exit. The helper tests call the app functions directly, with a lambda in place
// of the process runner. The shell tests edit files in the fixture's folder, then call start(),
// activate() for the first activation and stop() for the closing, so what an exit writes can be
// read only after stop(). A slot ending in _data supplies the rows that its namesake fetches. The
// tests share no folder and no window, so each can run alone.
class TestShellStartup : public QObject {
    Q_OBJECT

private slots:
    void preparesAMissingFolderBeforeTheCheck()
    {
        // With false the folder lacks the data files, which gives prepareDataFiles a reason to
        // call the runner.
        ShellFixture shell(false);
        QStringList started;
        const platform::ProgramDir dir(shell.dir.path());
        // The preparer has finished when the runner returns, so the second check finds its files.
        const app::DataFilesCheck check
            = app::prepareDataFiles(dir, QString(), [&](const QString &program, const QString &folder) {
                  // The lambda does the preparer's work in this process, on the folder it is
                  // handed, and notes the program path it would have started.
                  started << program;
                  preparer::prepareProgramFolder(folder);
                  return app::RunOutcome::Finished;
              });
        QVERIFY(check.ready);
        QCOMPARE(check.message, QString());
        // One entry means one run. NEW.EXE is not in the folder, yet its path there is what the
        // runner receives: a helper found nowhere is named in the program folder, as the "nowhere"
        // row further down also expects.
        QCOMPARE(started, QStringList { dir.file(u"NEW.EXE"_s) });
        QVERIFY(QFile::exists(shell.path(u"Bankplat.bds"_s)));
    }

    // Three ways to end without Bankplat.bds, each with its own message. The %1 in a text stays
    // open here, because the temporary folder is known only when the row runs.
    void endsWithAMessageWhenThePreparerLeavesNoBankFile_data()
    {
        QTest::addColumn<bool>("preparerThere");
        // The outcome travels as an int and is cast back to app::RunOutcome in the runner.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("no preparer in an empty folder") << false << int(app::RunOutcome::NotStarted)
                                                        << u"Не найдена программа подготовки данных NEW.EXE "
                                                           u"в папке %1, которая создает файл Bankplat.bds. "
                                                           u"Без него программа не запускается."_s;
        // Finished is not enough to start: the files are looked for again after the run, and
        // Bankplat.bds is still missing.
        QTest::newRow("the preparer wrote nothing")
            << true << int(app::RunOutcome::Finished)
            << u"Программа подготовки данных NEW.EXE в папке %1 не создала файл Bankplat.bds. Без него "
               u"программа не запускается."_s;
        QTest::newRow("the preparer did not finish")
            << true << int(app::RunOutcome::StillRunning)
            << u"Программа подготовки данных NEW.EXE (папка %1) не закончила работу за отведенное время и "
               u"продолжает ее. Без файла Bankplat.bds программа не запускается: запустите ее снова, когда "
               u"NEW.EXE закончит работу."_s;
    }
    // The runner only returns the row's outcome and writes nothing, so the folder stays without
    // Bankplat.bds in every row and the message alone tells the cases apart.
    void endsWithAMessageWhenThePreparerLeavesNoBankFile()
    {
        QFETCH(bool, preparerThere);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        ShellFixture shell(false);
        // Opening for writing creates an empty file, and the unnamed QFile closes it at the end of
        // the statement. Empty will do, since the runner never executes it.
        if (preparerThere)
            QVERIFY(QFile(shell.path(u"NEW.EXE"_s)).open(QIODevice::WriteOnly));
        const app::DataFilesCheck check = app::prepareDataFiles(platform::ProgramDir(shell.dir.path()),
            QString(), [&](const QString &, const QString &) { return app::RunOutcome(outcome); });
        QVERIFY(!check.ready);
        // The message shows the folder with the separators of the platform, so the expected text
        // has to be converted the same way.
        QCOMPARE(check.message, message.arg(QDir::toNativeSeparators(shell.dir.path())));
    }

    // A wait that runs out reports StillRunning and leaves the process alive; the file it writes
    // later is the proof.
    void aPreparerThatDoesNotFinishIsLeftToWrite()
    {
#ifdef Q_OS_WIN
        QSKIP("A shell script stands in for the preparer.");
#endif
        QTemporaryDir dir;
        const QString script = dir.filePath(u"NEW.EXE"_s);
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script sleeps for 1 s against a wait of 100 ms, so the wait ends first. "written" is
        // a relative name: it lands in the temporary folder only if runAndWait starts the script
        // with that folder as its working directory.
        file.write("#!/bin/sh\nsleep 1\necho done > written\n");
        // The script must be closed before it is started: its bytes have to reach the disk, and
        // Linux refuses to execute a file that is still open for writing.
        file.close();
        // Without the execute permission the start itself would fail, and the outcome would be
        // NotStarted instead of StillRunning.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        QCOMPARE(app::runAndWait(script, dir.path(), 100), app::RunOutcome::StillRunning);
        // The file can appear only if the script outlived the 100 ms. The limit of 10 s is for
        // slow machines; the macro returns as soon as the file is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(u"written"_s)), 10000);
        // A program that cannot be started is told apart from one that is slow.
        QCOMPARE(app::runAndWait(dir.filePath(u"missing"_s), dir.path(), 100), app::RunOutcome::NotStarted);
    }

    void runsNothingWhenAllFilesArePresent()
    {
        ShellFixture shell;
        // The count is what matters here: with all files present the check would be ready even
        // after a needless run.
        int runs = 0;
        QVERIFY(app::prepareDataFiles(
            platform::ProgramDir(shell.dir.path()), QString(), [&](const QString &, const QString &) {
                ++runs;
                return app::RunOutcome::Finished;
            }).ready);
        QCOMPARE(runs, 0);
    }

    void findsThePreparerBesideTheProgram()
    {
        ShellFixture shell;
        // One missing file is enough to call the preparer. The runner below does not restore it
        // and the check is still ready, so a missing setyp.ini, unlike a missing Bankplat.bds,
        // does not stop the start.
        QVERIFY(QFile::remove(shell.path(u"setyp.ini"_s)));
        QTemporaryDir installed;
        QFile(installed.filePath(u"NEW.EXE"_s)).open(QIODevice::WriteOnly);
        QStringList started;
        const app::DataFilesCheck check = app::prepareDataFiles(platform::ProgramDir(shell.dir.path()),
            installed.path(), [&](const QString &program, const QString &) {
                started << program;
                return app::RunOutcome::Finished;
            });
        QVERIFY(check.ready);
        QCOMPARE(check.message, QString());
        // NEW.EXE exists only in the second folder, so the path handed to the runner must come
        // from there.
        QCOMPARE(started, QStringList { QDir(installed.path()).filePath(u"NEW.EXE"_s) });
    }

    // The program folder wins when both have the helper. With the helper in neither, the expected
    // path is again the one in the program folder, so a later message can name that folder.
    void takesAHelperFromTheFolderBeforeTheOneBesideTheProgram_data()
    {
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("fromFolder");
        QTest::newRow("in both") << true << true << true;
        QTest::newRow("beside the program only") << false << true << false;
        QTest::newRow("nowhere") << false << false << true;
    }

    void takesAHelperFromTheFolderBeforeTheOneBesideTheProgram()
    {
        QFETCH(bool, inFolder);
        QFETCH(bool, beside);
        QFETCH(bool, fromFolder);
        QTemporaryDir folder;
        QTemporaryDir installed;
        // The file is written as "report.exe" and asked for as "Report.exe". Where file names are
        // case-sensitive, the row "in both" passes only if the lookup in the program folder
        // ignores case; otherwise the copy beside the program would be taken.
        if (inFolder)
            QFile(folder.filePath(u"report.exe"_s)).open(QIODevice::WriteOnly);
        if (beside)
            QFile(installed.filePath(u"Report.exe"_s)).open(QIODevice::WriteOnly);
        const platform::ProgramDir dir(folder.path());
        const QString expected
            = fromFolder ? dir.file(u"Report.exe"_s) : QDir(installed.path()).filePath(u"Report.exe"_s);
        QCOMPARE(app::helperProgram(dir, installed.path(), u"Report.exe"_s), expected);
    }

    // When the current folder is the installed one, the result is the folder of the same name
    // under the documents folder; any other current folder is returned as it is. The second row
    // differs from the installed path in case, in backslashes and in a trailing separator, and
    // must still count as equal.
    void worksInTheUserFolderWhenStartedInItsInstalledFolder_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("folder");
        QTest::newRow("installed folder") << u"C:/Program Files/Tarnwick"_s << u"D:/Документы/Tarnwick"_s;
        QTest::newRow("other case and separators")
            << u"c:\\PROGRAM FILES\\Tarnwick\\"_s << u"D:/Документы/Tarnwick"_s;
        QTest::newRow("a folder of the user's") << u"E:/Бухгалтерия"_s << u"E:/Бухгалтерия"_s;
    }

    void worksInTheUserFolderWhenStartedInItsInstalledFolder()
    {
        QFETCH(QString, current);
        QFETCH(QString, folder);
        // The three paths are compared as text; the test creates none of these folders.
        QCOMPARE(app::userProgramFolder(current, u"C:/Program Files/Tarnwick"_s, u"D:/Документы"_s), folder);
    }

    void removesStaleTemporariesOfItsOwnFiles()
    {
        ShellFixture shell;
        // A temporary is the name of one of the program's files followed by a dot and six letters
        // of mixed case, the form QSaveFile gives its temporaries. "1.DEC" shows that the case of
        // the file's own extension does not matter.
        const QStringList stale = { u"setyp.ini.AbCdEf"_s, u"Document/Касса.ptd.QwErTy"_s,
            u"Document/Касса.iptd.zzZzzz"_s, u"Chablons/1.DEC.XyZabc"_s };
        // Each name misses the pattern in one way: a file that is not the program's, five letters
        // instead of six, a digit among the letters, a short word, and "backup" in lower case,
        // capitalised and in upper case. The last three have six letters, so length alone must not
        // decide, or a user's own copy would be deleted.
        const QStringList kept = { u"notes.txt.AbCdEf"_s, u"setyp.ini.AbCdE"_s,
            u"Document/Касса.ptd.Ab1dEf"_s, u"Document/Касса.ptd.bad"_s, u"Document/Касса.ptd.backup"_s,
            u"Document/Касса.ptd.Backup"_s, u"Document/Касса.ptd.BACKUP"_s };
        for (const QString &name : stale + kept)
            QVERIFY(QFile(shell.path(name)).open(QIODevice::WriteOnly));
        app::removeStaleTemporaries(platform::ProgramDir(shell.dir.path()));
        for (const QString &name : stale)
            QVERIFY2(!QFile::exists(shell.path(name)), qPrintable(name));
        // The originals are checked too: removing the temporaries must not touch the files they
        // belong to.
        for (const QString &name : kept + QStringList { u"setyp.ini"_s, u"Bankplat.bds"_s })
            QVERIFY2(QFile::exists(shell.path(name)), qPrintable(name));
    }

    // The first line of setyp.ini names the book to open. "Basenotfount" stands for no book, the
    // second row names a book that has no .ptd file, and the third a path that leads out of the
    // Document folder.
    void startsWithTheEmptyRegister_data()
    {
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("no book") << u"Basenotfount"_s;
        QTest::newRow("book without register") << u"Касса"_s;
        QTest::newRow("unsafe name") << u"..\\Касса"_s;
    }
    void startsWithTheEmptyRegister()
    {
        QFETCH(QString, firstLine);
        ShellFixture shell;
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        setyp[0] = firstLine;
        shell.writeLines(u"setyp.ini"_s, setyp);
        // The record is written for every row, so in the second row it is only the register that
        // is missing.
        shell.writeLines(u"Document/Касса.bok"_s, { shell.path(u"Chablons/1.dec"_s) });
        shell.start();
        shell.activate();
        // Falling back to the empty register is a normal start: no error box, and the first
        // activation counts as done.
        QCOMPARE(shell.errors(), QStringList());
        QVERIFY(!shell.main().firstActivationPending());
        QCOMPARE(shell.main().currentBook(), QString());
        // Row 0 holds the column names and row 1 is one blank document, which is why the view's
        // column below is a single empty string.
        QCOMPARE(shell.ws->registerTable.rowCount(), 2);
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { QString() });
        // Columns are named from the print form's blocks.
        QCOMPARE(shell.ws->registerTable.cell(0, 0), u"№"_s);
    }

    void opensTheBookNamedInTheSettings()
    {
        ShellFixture shell;
        shell.writeLines(u"Document/Касса.bok"_s, { u"C:\\шаблон.dec"_s });
        // DIF.ptd serves as the register of a book without documents; together with the .bok
        // record it makes a book that can be opened.
        QVERIFY(QFile::copy(shell.path(u"DIF.ptd"_s), shell.path(u"Document/Касса.ptd"_s)));
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        setyp[0] = u"Касса"_s;
        shell.writeLines(u"setyp.ini"_s, setyp);
        shell.start();
        shell.activate();
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        // The test creates no file at this path, so the box shows what the record says without the
        // template having to exist.
        QCOMPARE(shell.main().templateBoxPath(), u"C:\\шаблон.dec"_s);
        QCOMPARE(shell.bookDialog().bookName(), u"Касса"_s);
        QCOMPARE(child<QListWidget>(&shell.main(), "RxTextListBox1")->currentItem()->text(), u"Касса"_s);
    }

    // The register is read ahead while the windows are made: a register written anew, or another book
    // named in setyp.ini, before the first activation is opened as it stands then; only that book is locked.
    void opensTheBookAsTheFirstActivationFindsIt_data()
    {
        QTest::addColumn<QString>("book");
        QTest::newRow("register written anew") << u"Касса"_s;
        QTest::newRow("another book named") << u"Вторая"_s;
    }
    void opensTheBookAsTheFirstActivationFindsIt()
    {
        QFETCH(QString, book);
        ShellFixture shell;
        // This first session only leaves a book with one document on disk, written by the program
        // itself. The session under test begins with the second start().
        shell.startWithDocuments({ { u"000001"_s, u"01.02.2004"_s, u"ООО Ромашка"_s, u"01"_s } });
        shell.stop();
        // These bytes serve twice: as the source of the altered register, and at the end as proof
        // that a book that was not opened is left alone.
        const QByteArray kept = readBytes(shell.path(u"Document/Касса.ptd"_s));
        shell.start();
        // Time for the read ahead to end; one that ends later reads the files as they are anyway.
        QTest::qWait(100);
        const QString renamed = u"ООО Ромашка и партнёры"_s;
        // replace() changes the array it is called on, hence the copy of the kept bytes. Both
        // names are encoded first because the register is stored in Windows-1251 and a UTF-8 name
        // would not be found in it. In the first row this overwrites the register that was read
        // ahead; in the second it creates one for the other book.
        writeBytes(shell.path(u"Document/%1.ptd"_s.arg(book)),
            QByteArray(kept).replace(
                platform::cp1251::encode(u"ООО Ромашка"_s), platform::cp1251::encode(renamed)));
        if (book != u"Касса"_s) {
            QVERIFY(
                QFile::copy(shell.path(u"Document/Касса.bok"_s), shell.path(u"Document/%1.bok"_s.arg(book))));
            QStringList setyp = shell.lines(u"setyp.ini"_s);
            setyp[0] = book;
            shell.writeLines(u"setyp.ini"_s, setyp);
        }
        shell.activate();
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.main().currentBook(), book);
        QCOMPARE(shell.viewColumn(u"Получатель"_s), QStringList { renamed });
        // The lock shows which book is really open. In the second row the first book was at most
        // read ahead, and no lock may remain on it.
        QCOMPARE(QFile::exists(shell.path(u"Document/Касса.ptd.lock"_s)), book == u"Касса"_s);
        shell.stop();
        // The exit writes the register from memory, so the new name in the file proves that the
        // data read ahead did not win.
        QVERIFY(shell.lines(u"Document/%1.ptd"_s.arg(book)).contains(renamed));
        if (book != u"Касса"_s)
            QCOMPARE(readBytes(shell.path(u"Document/Касса.ptd"_s)), kept);
    }

    // A book whose record has gone opens with no fill template; saving the book writes the record again.
    void opensABookWithoutRecord()
    {
        ShellFixture shell;
        QVERIFY(QFile::copy(shell.path(u"DIF.ptd"_s), shell.path(u"Document/Касса.ptd"_s)));
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        setyp[0] = u"Касса"_s;
        shell.writeLines(u"setyp.ini"_s, setyp);
        shell.start();
        shell.activate();
        QCOMPARE(shell.errors(), QStringList());
        QVERIFY(!shell.main().firstActivationPending());
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        QCOMPARE(shell.main().templateBoxPath(), QString());
        // Cells are addressed by column, then row: this is the number of the first document, below
        // the name in row 0.
        shell.ws->registerTable.setCell(0, 1, u"000001"_s);
        // A further activation must keep the edited table and not fall back to the register on
        // disk, which has no such document yet.
        shell.activate();
        QCOMPARE(shell.registerColumn(u"№"_s), QStringList { u"000001"_s });
        shell.stop();
        // The record written at exit is one empty line, that is, a book with no template.
        QCOMPARE(shell.lines(u"Document/Касса.bok"_s), QStringList { QString() });
        QVERIFY(shell.lines(u"Document/Касса.ptd"_s).contains(u"000001"_s));
    }

    // "line" is the zero-based index of the line to spoil, and -1 means that the file is deleted.
    // Only malformed files have the notice about a saved copy in their message; a missing one
    // leaves nothing to set aside.
    void retriesAFailedFirstActivation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("setyp.ini missing") << u"setyp.ini"_s << -1 << u"File not found"_s;
        QTest::newRow("setyp.ini malformed")
            << u"setyp.ini"_s << 1 << u"'x' is not a valid integer value\n\n"_s + kSettingsNotice;
        QTest::newRow("settebl.ini malformed")
            << u"settebl.ini"_s << 0
            << u"'x' is not a valid integer value\nФайл settebl.ini повреждён и сохранён как settebl.ini.bad-<date-time>"_s;
    }
    void retriesAFailedFirstActivation()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        ShellFixture shell;
        const QStringList good = shell.lines(file);
        if (line < 0) {
            QVERIFY(QFile::remove(shell.path(file)));
        } else {
            QStringList bad = good;
            bad[line] = u"x"_s;
            shell.writeLines(file, bad);
        }
        shell.start();
        shell.activate();
        // A missing file is named with what failed.
        if (line < 0)
            message = shownFileError(message, shell.path(file), platform::FileAction::Read);
        // The comparison is with the whole list, so a second box for the same failure would show
        // as well.
        QCOMPARE(withoutTimes(shell.errors()), QStringList { message });
        QVERIFY(shell.main().firstActivationPending());

        // The file is mended while the program runs. The pending flag is what makes the next
        // activation try again, with no restart.
        shell.writeLines(file, good);
        shell.activate();
        // Still the one error from before: the retry succeeded without a box.
        QCOMPARE(shell.errors().size(), 1);
        QVERIFY(!shell.main().firstActivationPending());
        QCOMPARE(shell.ws->settings.digitCount, 6);
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { QString() });
    }

    // A malformed line below line 1 leaves the book open; the damaged file is set aside beside an older
    // copy and written anew at exit, so the next start opens the book with its documents.
    void setsADamagedSettingsFileAside()
    {
        ShellFixture shell;
        QVERIFY(QFile::copy(shell.path(u"DIF.ptd"_s), shell.path(u"Document/Касса.ptd"_s)));
        shell.writeLines(u"Document/Касса.bok"_s, { QString() });
        QStringList damaged = shell.lines(u"setyp.ini"_s);
        damaged[0] = u"Касса"_s;
        damaged[15] = u"x"_s;
        shell.writeLines(u"setyp.ini"_s, damaged);
        // An older copy already has the plain name "setyp.ini.bad". The new copy must take another
        // name, or the older one would be lost.
        shell.writeLines(u"setyp.ini.bad"_s, { u"older"_s });
        shell.start();
        shell.activate();
        QCOMPARE(withoutTimes(shell.errors()),
            QStringList { u"'x' is not a valid integer value\n\n"_s + kSettingsNotice });
        QVERIFY(shell.main().firstActivationPending());
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        // A document entered while the activation is pending; the two retries that follow must not
        // read the register again over it.
        shell.ws->registerTable.setCell(0, 1, u"000001"_s);
        shell.activate();
        shell.activate();
        // The retries fail with the bare error. The notice about the copy came only with the first
        // one, because the file is set aside once, as the count of one copy below confirms.
        QCOMPARE(shell.errors().last(), u"'x' is not a valid integer value"_s);
        QCOMPARE(shell.registerColumn(u"№"_s), QStringList { u"000001"_s });
        shell.stop();
        QCOMPARE(shell.lines(u"setyp.ini.bad"_s), QStringList { u"older"_s });
        QCOMPARE(shell.setAsideCopies(u"setyp.ini"_s).size(), 1);
        // The copy holds every damaged line as it was, so nothing the user had in the file is lost
        // when a new one is written.
        QCOMPARE(shell.lines(shell.setAsideCopies(u"setyp.ini"_s).value(0)), damaged);
        QCOMPARE(shell.lines(u"setyp.ini"_s).value(0), u"Касса"_s);

        // Drops the boxes recorded in the first session, so that errors() speaks of the second
        // start alone.
        shell.ui.scriptedBoxes.clear();
        shell.start();
        shell.activate();
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        QCOMPARE(shell.registerColumn(u"№"_s), QStringList { u"000001"_s });
    }

    // Here the damage is in settebl.ini and setyp.ini is good. The exit must leave setyp.ini line
    // for line as it was, and not write settings that a failed activation never finished loading.
    void closingAfterAFailedFirstActivationKeepsTheSettings()
    {
        ShellFixture shell;
        QStringList settings = shell.lines(u"setyp.ini"_s);
        settings[0] = u"Касса"_s;
        shell.writeLines(u"setyp.ini"_s, settings);
        QStringList fields = shell.lines(u"settebl.ini"_s);
        fields[0] = u"x"_s;
        shell.writeLines(u"settebl.ini"_s, fields);
        shell.start();
        shell.activate();
        QVERIFY(shell.main().firstActivationPending());
        shell.stop();
        QCOMPARE(shell.lines(u"setyp.ini"_s), settings);
    }

    // An exit that changed nothing leaves every file it writes as a write of the same bytes would: the
    // bytes as they were, with the time of the write; what changed still reaches the register and its copy.
    void closingWritesUnchangedFilesWithTheirTime()
    {
        ShellFixture shell;
        shell.startWithDocuments(
            { { u"000001"_s, u"20.12.2026"_s, u"ООО «Ромашка», г. Тарнвик"_s, u"1234567,89"_s },
                { u"000002"_s, u"21.12.2026"_s, u"ИП Лютиков Пётр Сергеевич"_s, u"15,00"_s } });
        // This exit writes the files in the program's own form, so an exit without changes can
        // later be compared with them byte for byte.
        shell.stop();
        const QStringList files = { u"Document/Касса.ptd"_s, u"Document/Касса.iptd"_s, u"setyp.ini"_s,
            u"Bankplat.bds"_s, u"postavchik.bds"_s, u"Naznach.bds"_s };
        QMap<QString, QByteArray> written;
        // The files are dated two days back and must end up later than one day back. A file
        // written now passes by a full day, however coarse the file system's times are, and one
        // that was not written fails by a day.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        for (const QString &file : files) {
            written[file] = readBytes(shell.path(file));
            QFile f(shell.path(file));
            // Setting the time needs an open file, and WriteOnly would empty it; ReadWrite keeps
            // the bytes.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        shell.start();
        shell.activate();
        shell.stop();
        for (const QString &file : files) {
            QCOMPARE(readBytes(shell.path(file)), written[file]);
            QVERIFY2(QFileInfo(shell.path(file)).lastModified() > old.addDays(1), qPrintable(file));
        }
        QCOMPARE(shell.errors(), QStringList());

        shell.start();
        shell.activate();
        // Replaces the number of the first document, 000001. This guards the other side: skipping
        // unchanged data must not swallow a real change.
        shell.ws->registerTable.setCell(0, 1, u"000003"_s);
        shell.stop();
        for (const QString &file : { u"Document/Касса.ptd"_s, u"Document/Касса.iptd"_s })
            QVERIFY(shell.lines(file).contains(u"000003"_s));
    }

    void closingWithoutBookWritesNoRegister()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        shell.stop();
        QCOMPARE(shell.lines(u"setyp.ini"_s).value(0), u"Basenotfount"_s);
        QCOMPARE(shell.lines(u"setyp.ini"_s).size(), 21);
        // No register, no copy of it and no lock file: without a book the exit leaves the folder
        // empty.
        QCOMPARE(QDir(shell.path(u"Document"_s)).entryList(QDir::Files), QStringList());
    }

    void feedbackOpensAMessageToSupport()
    {
        ShellFixture shell;
        shell.start();
        // There is no activate() before this: the command has to work, with the support address
        // loaded, before the first activation.
        trigger(&shell.main(), "N43");
        QCOMPARE(shell.ui.scriptedShell.openedDocuments().size(), 1);
        QCOMPARE(shell.ui.scriptedShell.openedDocuments().at(0).target,
            u"mailto:"_s + shell.ws->settings.supportAddress);
    }

    void viewTogglesShowAndHideTheBars()
    {
        ShellFixture shell;
        shell.start();
        app::TForm1 &main = shell.main();
        // isVisible() is true only when the parents are visible too, so the window must be shown
        // before any bar can be checked.
        main.show();
        QWidget *books = child<QWidget>(&main, "Panel1"), *commands = child<QWidget>(&main, "Panel2"),
                *status = child<QWidget>(&main, "StatusBar1");
        QVERIFY(!books->isVisible());
        QVERIFY(commands->isVisible() && status->isVisible());
        // The template bar, the list bar and the quick view are made when first shown.
        for (const char *bar : { "Panel3", "Panel4", "ScrollBox1" })
            QVERIFY2(!main.findChild<QWidget *>(QString::fromLatin1(bar)), bar);
        const std::pair<const char *, const char *> toggles[] = { { "N36", "Panel1" }, { "N37", "Panel2" },
            { "N38", "StatusBar1" }, { "N39", "ScrollBox1" }, { "N40", "Panel3" }, { "N41", "Panel4" } };
        // Each item must turn its bar over from whatever state it is in: N36 shows a hidden panel,
        // N37 hides a visible one. The check mark has to follow, or the menu would disagree with
        // the window.
        for (const auto &[item, bar] : toggles) {
            const bool before = child<QAction>(&main, item)->isChecked();
            trigger(&main, item);
            QVERIFY2(child<QWidget>(&main, bar)->isVisible() == !before, bar);
            QCOMPARE(child<QAction>(&main, item)->isChecked(), !before);
        }
        // The bars made on first use were shown by the loop above; the second trigger must hide
        // the same widgets.
        for (const auto &[item, bar] :
            { std::pair("N39", "ScrollBox1"), { "N40", "Panel3" }, { "N41", "Panel4" } }) {
            trigger(&main, item);
            QVERIFY2(!child<QWidget>(&main, bar)->isVisible(), bar);
        }
        QAction *panelItem = child<QAction>(&main, "N36");
        // The loop left Panel1 visible. The buttons change it without the menu, so the item's
        // check mark has to be kept in step.
        trigger(&main, "SpeedButton4");
        QVERIFY(!books->isVisible() && !panelItem->isChecked());
        trigger(&main, "SpeedButton5");
        QVERIFY(books->isVisible() && panelItem->isChecked());
        // Panel2 was hidden in the loop; shown again, it must have its full height and not a
        // collapsed one.
        trigger(&main, "N37");
        QCOMPARE(commands->height(), 75);
        main.hide();
    }

    // The bars hidden at start take, once shown, their places in the window and in the order the Tab
    // key goes through its controls.
    void barsShowInTheirPlaces()
    {
        ShellFixture shell;
        shell.start();
        app::TForm1 &main = shell.main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The order of showing differs from the order on screen, where Panel3 (N40) stands above
        // Panel4 (N41), so a bar that merely took the next free place would fail below.
        for (const char *item : { "N41", "N39", "N40" })
            trigger(&main, item);
        // Layouts are applied through posted events; without this the positions read below could
        // be stale.
        QCoreApplication::processEvents();
        QStringList bars;
        const QWidget *top = nullptr;
        for (const char *name : { "Panel2", "Panel3", "Panel4", "Splitter1" }) {
            const QWidget *bar = child<QWidget>(&main, name);
            QVERIFY2(bar->isVisible(), name);
            // QRect::bottom() is y + height - 1, so + 3 means a gap of 2 pixels: a bar at y 0 with
            // height 75 has its bottom at 74, and the next one starts at 77.
            if (top)
                QCOMPARE(bar->y(), top->geometry().bottom() + 3);
            top = bar;
        }
        // The quick view takes the lower half of the register's place.
        const auto *quickView = child<QWidget>(&main, "ScrollBox1");
        const QWidget *view = child<QWidget>(&main, "StringGrid2");
        QCOMPARE(quickView->parentWidget(), view->parentWidget());
        // Half of the two heights together, rounded down: 201 and 200 give 401 / 2 = 200, so an
        // odd pixel goes to the register's view.
        QCOMPARE(quickView->height(), (view->height() + quickView->height()) / 2);
        const QWidget *label = child<QWidget>(&main, "Label1"), *box = child<QWidget>(&main, "Edit1"),
                      *edit = child<QWidget>(&main, "Button1");
        QVERIFY(label->geometry().right() < box->x() && box->geometry().right() < edit->x());
        QStringList chain;
        // The focus chain is a ring, so the walk ends when it is back at the window. Hidden
        // widgets, those Tab does not reach and unnamed inner ones are left out.
        for (QWidget *at = main.nextInFocusChain(); at != &main; at = at->nextInFocusChain()) {
            if (at->isVisible() && (at->focusPolicy() & Qt::TabFocus) && !at->objectName().isEmpty())
                chain << at->objectName();
        }
        // Qt puts a new widget at the end of the chain. The controls of bars made late must be
        // moved to their place on screen, before StringGrid2, or Tab would reach them last.
        QCOMPARE(chain,
            QStringList({ u"RxSpeedButton2"_s, u"RxSpeedButton3"_s, u"RxSpeedButton4"_s, u"RxSpeedButton9"_s,
                u"RxSpeedButton1"_s, u"RxSpeedButton5"_s, u"Edit1"_s, u"Button1"_s, u"Button2"_s,
                u"Button3"_s, u"Button4"_s, u"StringGrid2"_s, u"ScrollBox1"_s }));
        main.hide();
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots in the
// order of their declaration.
QTEST_MAIN(TestShellStartup)
#include "tst_shell_startup.moc"
