// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing a user saved is lost: a register that cannot be read is set aside before the partial table
// is written over it, and a write that fails at exit keeps the old file.
#include "shellfixture.h"
#include "tests/errorof.h"
#include "tests/filebytes.h"

#include "platform/filewrites.h"

#include <QDir>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

using Damage = std::function<QByteArray(const QByteArray &)>;

// Replaces line `index` (from 0) of a file with CR LF line ends.
Damage replaceLine(int index, const QByteArray &line)
{
    // The closure copies index and line, so it can be stored in a test row and run later.
    // Splitting at LF leaves each CR at the end of its piece; the new line therefore brings its
    // own CR and join puts the LF back, which keeps the other lines byte for byte. index has to
    // name an existing line.
    return [=](const QByteArray &bytes) {
        QList<QByteArray> lines = bytes.split('\n');
        lines[index] = line + '\r';
        return lines.join('\n');
    };
}

// Each row becomes one document. The tests look for the payee of the third row as the sign that
// the whole register came through, not just its beginning.
const QList<QStringList> kDocuments = {
    { u"000001"_s, u"01.02.2004"_s, u"ООО Ромашка"_s, u"01"_s },
    { u"000002"_s, u"02.02.2004"_s, u"ЗАО Лютик"_s, u"02"_s },
    { u"000003"_s, u"03.02.2004"_s, u"ИП Васильков"_s, u"03"_s },
};

// The last line of the message, with the varying time masked by withoutTimes(). The message shows
// the path with a backslash, while the tests open the same file with a slash.
const QString kNote = u"Файл книги сохранён как Document\\Касса.ptd.bad-<date-time>"_s;

} // namespace

// QTest::addColumn and QFETCH carry values through QVariant, so the function type has to be a
// known metatype. The macro must stand outside every namespace.
Q_DECLARE_METATYPE(Damage)

class TestBooksDamaged : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a way to spoil the saved file with the first line of the error it should
    // give.
    void damagedRegisterIsKeptAtExit_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("height line") << replaceLine(3, "2x") << u"'2x' is not a valid integer value"_s;
        QTest::newRow("garbled version")
            << replaceLine(0, "Ver2,1") << u"'Ver2,1' is not a valid integer value"_s;
        // 2147483648 is one more than the largest signed 32-bit value, so it has to be refused as
        // a number and not wrap round to a negative one.
        QTest::newRow("overflowing count")
            << replaceLine(1, "2147483648") << u"'2147483648' is not a valid integer value"_s;
        // This and the next two values are valid integers, so the read gets past the parsing and
        // fails later, each with a message of its own.
        QTest::newRow("absurd count") << replaceLine(1, "1000000") << u"Out of memory"_s;
        QTest::newRow("short count") << replaceLine(1, "2") << u"Invalid stream format"_s;
        QTest::newRow("negative count") << replaceLine(2, "-5") << u"Range check error"_s;
        // Keeps the first 38 bytes, so the data ends before the register does.
        QTest::newRow("truncated") << Damage([](const QByteArray &bytes) { return bytes.left(38); })
                                   << u"Out of memory"_s;
        // The length is given because the literal starts with a zero byte, at which a plain C
        // string would end. The row has no expected text, so only the note on the last line is
        // checked.
        QTest::newRow("binary") << Damage([](const QByteArray &) {
            return QByteArray("\x00\xff\x13\x07\xfe", 5);
        }) << QString();
    }
    // Two sessions run on one folder: the first leaves sound files, the register is damaged
    // between them, and the second has to report the damage and keep the old bytes when it exits.
    void damagedRegisterIsKeptAtExit()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, message);
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        shell.stop();
        const QString file = shell.path(u"Document/Касса.ptd"_s);
        // Read now, because the exit of the second session writes this file again.
        const QByteArray copy = readBytes(shell.path(u"Document/Касса.iptd"_s));
        const QByteArray damaged = damage(readBytes(file));
        writeBytes(file, damaged);

        shell.start();
        shell.activate();
        QCOMPARE(shell.errors().size(), 1);
        const QStringList error = withoutTimes(shell.errors().first()).split(u'\n');
        if (!message.isEmpty())
            QCOMPARE(error.first(), message);
        QCOMPARE(error.last(), kNote);
        shell.stop();
        // Every document of the damaged file is still on disk, whatever the partial table held, and
        // so is the copy of the last exit, which the exit wrote over with the partial table.
        QCOMPARE(readBytes(shell.path(shell.setAsideCopies(u"Document/Касса.ptd"_s).value(0))), damaged);
        // value(0) yields an empty name when nothing was set aside, so a missing copy shows up as
        // a failed comparison and not as an access out of range.
        QCOMPARE(readBytes(shell.path(shell.setAsideCopies(u"Document/Касса.iptd"_s).value(0))), copy);
        // Still the one message from loading: setting the files aside at exit adds none.
        QCOMPARE(shell.errors().size(), 1);
    }

    // Here the damage is met in the middle of a session: a second book is created through the
    // dialog, its file is cut to 50 bytes, and the book is then picked from the list.
    void switchingToADamagedBookKeepsIt()
    {
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        // Queued before the command is triggered, because the dialog is answered while the command
        // runs.
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            child<QLineEdit>(dialog, "Edit1")->setText(u"Вторая"_s);
            click(dialog, "Button1");
        });
        trigger(&shell.main(), "N2");
        const QString second = shell.path(u"Document/Вторая.ptd"_s);
        const QByteArray damaged = readBytes(second).left(50);
        writeBytes(second, damaged);
        shell.main().show();
        trigger(&shell.main(), "N36");
        auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the list widget itself.
        QTest::mouseClick(
            panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(panel->item(0)).center());
        QCOMPARE(shell.main().currentBook(), u"Вторая"_s);
        QCOMPARE(shell.errors().size(), 1);
        QVERIFY(withoutTimes(shell.errors().first()).endsWith(u"Document\\Вторая.ptd.bad-<date-time>"_s));
        shell.stop();
        QCOMPARE(readBytes(shell.path(shell.setAsideCopies(u"Document/Вторая.ptd"_s).value(0))), damaged);
        // Leaving the first book for the damaged one must not cost it its rows either.
        QVERIFY(shell.lines(u"Document/Касса.ptd"_s).contains(u"ИП Васильков"_s));
    }

    // While the first activation fails, the user opens a book and works in it; once the settings
    // read, the retry must not put the settings' book (or the empty register) in its place.
    void bookOpenedWhileTheFirstActivationFailedIsKept_data()
    {
        QTest::addColumn<QString>("settingsBook");
        QTest::newRow("no book") << u"Basenotfount"_s;
        QTest::newRow("another book") << u"Вторая"_s;
    }
    void bookOpenedWhileTheFirstActivationFailedIsKept()
    {
        QFETCH(QString, settingsBook);
        ShellFixture shell;
        const QStringList fields = shell.lines(u"settebl.ini"_s);
        // A single short line makes the settings unreadable, which keeps the first activation
        // pending. The real lines are held in fields for the retry.
        shell.writeLines(u"settebl.ini"_s, { u"x"_s });
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        setyp[0] = settingsBook;
        shell.writeLines(u"setyp.ini"_s, setyp);
        shell.writeLines(u"Document/Вторая.bok"_s, { QString() });
        // The other book gets a register of its own, so that it is there to be opened.
        // QFile::copy() does not overwrite and returns false on failure.
        QVERIFY(QFile::copy(shell.path(u"DIF.ptd"_s), shell.path(u"Document/Вторая.ptd"_s)));
        shell.startWithDocuments(kDocuments);
        QVERIFY(shell.main().firstActivationPending());

        shell.writeLines(u"settebl.ini"_s, fields);
        // The retry, now with readable settings: it has to complete, yet leave the open book and
        // its rows alone.
        shell.activate();
        QVERIFY(!shell.main().firstActivationPending());
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        QVERIFY(shell.registerColumn(u"Получатель"_s).contains(u"ИП Васильков"_s));
        shell.stop();
        QVERIFY(shell.lines(u"Document/Касса.ptd"_s).contains(u"ИП Васильков"_s));
    }

#ifdef Q_OS_UNIX
    // A file-size limit below the damaged file's size makes its copy fail.
    void registerThatCannotBeSetAsideIsNotWrittenOver()
    {
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        shell.stop();
        const QString file = shell.path(u"Document/Касса.ptd"_s);
        const QByteArray damaged = replaceLine(3, "2x")(readBytes(file));
        writeBytes(file, damaged);

        // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. The test
        // needs the write to come back with an error, so this comes before the limit is set.
        platform::letOversizedWritesFail();
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // The copy would be as large as the damaged file, so a limit one byte lower is enough to
        // stop it. Only the soft limit changes, which lets the process raise it again.
        small.rlim_cur = rlim_t(damaged.size() - 1);
        setrlimit(RLIMIT_FSIZE, &small);
        shell.start();
        shell.activate();
        shell.stop();
        // Restored before the first check: a failing QCOMPARE returns at once and would leave the
        // limit on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &old);
        // At exit the file still cannot be set aside, so the partial table is not written over it.
        QCOMPARE(readBytes(file), damaged);
        QCOMPARE(shell.setAsideCopies(u"Document/Касса.ptd"_s), QStringList());
        QCOMPARE(withoutTimes(shell.errors().value(0)),
            u"'2x' is not a valid integer value\n"_s
                + shownFileError(
                    u"I/O error 29"_s, file + u".bad-<date-time>"_s, platform::FileAction::Write));
    }

    void writesPastTheFileSizeLimitFailWithAMessage()
    {
        ShellFixture shell;
        shell.startWithDocuments(kDocuments);
        shell.stop();
        const QByteArray saved = readBytes(shell.path(u"Document/Касса.ptd"_s));
        QCOMPARE(readBytes(shell.path(u"Document/Касса.iptd"_s)), saved);
        // Guards the test itself: a file of 1024 bytes or less would fit under the limit and the
        // writes would succeed.
        QVERIFY(saved.size() > 1024);
        shell.start();
        shell.activate();
        // Makes the table differ from the saved file, so that unchanged bytes at the end prove
        // that the old file was kept.
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);

        platform::letOversizedWritesFail();
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        shell.stop();
        setrlimit(RLIMIT_FSIZE, &old);

        // One message for each file, in the order of writing: the failure of the first does not
        // keep the second from being tried.
        QCOMPARE(shell.errors(),
            (QStringList { shownFileError(u"I/O error 29"_s, shell.path(u"Document/Касса.ptd"_s),
                               platform::FileAction::Write),
                shownFileError(
                    u"I/O error 29"_s, shell.path(u"Document/Касса.iptd"_s), platform::FileAction::Write) }));
        QCOMPARE(readBytes(shell.path(u"Document/Касса.ptd"_s)), saved);
        QCOMPARE(readBytes(shell.path(u"Document/Касса.iptd"_s)), saved);
    }
#endif
};

QTEST_MAIN(TestBooksDamaged)
#include "tst_books_damaged.moc"
