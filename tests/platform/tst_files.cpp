// SPDX-License-Identifier: GPL-3.0-or-later
// Text files, Windows-1251, integer conversion and path resolution.
#include "platform/convert.h"
#include "platform/cp1251.h"
#include "platform/filecopy.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"
#include "platform/textfile.h"
#include "tests/errorof.h"
#include "tests/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace platform;

// Exercises reading, writing and copying files, the Windows-1251 code page, integer parsing and
// the resolving of Windows paths. The file tests work in a temporary folder of their own and
// compare raw bytes, so a fault shared by writer and reader cannot cancel out. A TextWriter
// changes its target only on commit, and much of the checking is about what remains when a write
// or copy does not succeed. Errors arrive as RuntimeError, whose short message is kept apart from
// the longer text that names the file. FileStamp values tie what was read or written to the
// contents of the file.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void roundTripsWindows1251WithCrLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        TextWriter writer(path);
        writer.writeLine(u"Платёж №1");
        writer.writeLine(u"");
        writer.writeLine(u"end");
        // Without this call the file would not come into being under its path.
        writer.commit();
        // Each Cyrillic letter and the number sign take one byte. The literal is split before the
        // 1 because a hex escape takes in every hex digit that follows, so \xB9 and 1 would run
        // together.
        QCOMPARE(readBytes(path),
            QByteArray("\xCF\xEB\xE0\xF2\xB8\xE6 \xB9"
                       "1\r\n\r\nend\r\n"));

        TextReader reader(path);
        QCOMPARE(reader.readLine(), QStringLiteral("Платёж №1"));
        QCOMPARE(reader.readLine(), QString());
        // An empty line reads the same as the end of the file, so atEnd() is the only way to tell
        // them apart.
        QVERIFY(!reader.atEnd());
        QCOMPARE(reader.readLine(), QStringLiteral("end"));
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.readLine(), QString()); // past the end: empty lines
        QCOMPARE(reader.readLine(), QString());
    }

    void readsLoneLineEndsAndLastLineWithoutEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("b.txt"));
        // LF, CR and CR LF each end one line. The pair must not count twice: "c\r\n\r\nd" holds
        // one empty line, not three.
        writeBytes(path, "a\nb\rc\r\n\r\nd");
        TextReader reader(path);
        QStringList lines;
        while (!reader.atEnd())
            lines << reader.readLine();
        QCOMPARE(lines, (QStringList { u"a"_qs, u"b"_qs, u"c"_qs, QString(), u"d"_qs }));
    }

    // A large file is read a part (a mebibyte) at a time: a line, or the CR LF ending it, that runs
    // from one part into the next is read whole, and the stamp covers every byte, also when the
    // reading stops early.
    void readsLinesAcrossItsParts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("lines"); // the lines read, all or the first ones
        const QByteArray part(1 << 20, 'a');
        // 1048575 letters put the CR in the last byte of the first part and the LF in the first
        // byte of the second. Taking them as two line ends would add an empty line before b.
        QTest::newRow("CR LF across")
            << QByteArray(part.chopped(1) + "\r\nb\r\n") << QByteArrayList { part.chopped(1), "b" };
        // The three bytes in front shift the long line off the part boundaries, so it has to be
        // pieced together from several reads.
        QTest::newRow("line over three parts") << QByteArray("x\r\n" + part + part + part + "\nb")
                                               << QByteArrayList { "x", part + part + part, "b" };
        // The file is exactly 1048576 bytes long. Its end coincides with the end of a part, and no
        // empty line may follow.
        QTest::newRow("ends with a part")
            << QByteArray(part.chopped(2) + "\r\n") << QByteArrayList { part.chopped(2) };
        // Only x is read; more than two mebibytes stay unread but still count in the stamp.
        QTest::newRow("reading stops early")
            << QByteArray("x\r\n" + part + part + "\r\nb") << QByteArrayList { "x" };
    }
    void readsLinesAcrossItsParts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("register.ptd"));
        writeBytes(path, bytes);
        QByteArrayList read;
        FileStamp stamp;
        {
            // The inner block destroys the reader before the stamp is compared, so nothing is
            // asked of the stamp while reading is still under way.
            TextReader reader(path, &stamp);
            // The second condition stops the early row after its single line; in the other rows
            // the end of the file comes at the same moment.
            while (!reader.atEnd() && read.size() < lines.size())
                read.append(cp1251::encode(reader.readLine()));
            // The row's name decides what is expected: only a tag containing "early" may leave the
            // reader short of the end, so renaming that row breaks the test.
            QCOMPARE(reader.atEnd(), !QByteArray(QTest::currentDataTag()).contains("early"));
        }
        QCOMPARE(read, lines);
        // The expected stamp is taken from the file on its own, independently of the reader.
        QCOMPARE(stamp, FileStamp::of(path));
    }

    void openErrorsCarryTheRunTimeMessages()
    {
        QTemporaryDir dir;
        try {
            TextReader reader(dir.filePath(QStringLiteral("missing.txt")));
            QFAIL("no error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.message(), QStringLiteral("File not found"));
        }
        try {
            // Creating the writer and committing are both inside the try, so the test leaves open
            // which of them reports the missing folder.
            TextWriter(dir.filePath(QStringLiteral("no/such/folder.txt"))).commit();
            QFAIL("no error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.message(), QStringLiteral("Path not found"));
        }
    }

    // The user reads the run time's message, the file and what failed; the message itself stays.
    void fileErrorsNameTheirFile_data()
    {
        // An index into the actions of the test: 0 reads the path, 1 writes it, 2 copies from it
        // and 3 copies onto it.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("failed");
        const QString read = QStringLiteral("Не удалось прочитать файл.");
        const QString write = QStringLiteral("Не удалось записать файл.");
        QTest::newRow("read a missing file") << 0 << u"BANC3.BAS"_qs << u"File not found"_qs << read;
        QTest::newRow("write over a folder") << 1 << u"folder"_qs << u"File access denied"_qs << write;
        QTest::newRow("write into no folder") << 1 << u"no/Bankplat.bds"_qs << u"Path not found"_qs << write;
        // A copy names the side that failed: a missing source is a failure to read, and a folder
        // in place of the target is a failure to write.
        QTest::newRow("copy a missing file") << 2 << u"BANC3.BAS"_qs << u"File not found"_qs << read;
        QTest::newRow("copy over a folder") << 3 << u"folder"_qs << u"File access denied"_qs << write;
    }
    void fileErrorsNameTheirFile()
    {
        QFETCH(int, operation);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QString, failed);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QString existing = dir.filePath(QStringLiteral("existing.txt"));
        writeBytes(existing, "x\r\n");
        const QString path = dir.filePath(file);
        // The order must match the operation numbers in the rows. In both copies the other side is
        // the existing file, so only path can cause the error.
        const std::function<void()> actions[] = {
            [&] { TextReader reader(path); },
            [&] { TextWriter(path).commit(); },
            [&] { copyFile(path, existing); },
            [&] { copyFile(existing, path); },
        };
        try {
            actions[operation]();
            QFAIL("no error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.message(), message);
            // The text has three lines: the message, the path with the platform's separators, and
            // the sentence on what failed.
            QCOMPARE(e.text(), message + u'\n' + QDir::toNativeSeparators(path) + u'\n' + failed);
            QCOMPARE(QString::fromUtf8(e.what()), e.text());
        }
    }

    // No value can spill into the next line; a text of several lines keeps its lines.
    void valuesStayOnTheirLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lines.txt"));
        TextWriter writer(path);
        // Line ends, the tab and the control character each become one blank, CR LF together also
        // just one. The \x01 at the end leaves the blank after e.
        writer.writeLine(u"a\r\nb\nc\rd\te\x01");
        // Here line ends do separate lines and the empty one is kept, but the tab still becomes a
        // blank.
        writer.writeLines(u"one\r\ntwo\nthree\tfour\r\n\r\nfive");
        writer.commit();
        QCOMPARE(readBytes(path), QByteArray("a b c d e \r\none\r\ntwo\r\nthree four\r\n\r\nfive\r\n"));
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.txt"));
        writeBytes(path, "old\r\n");
        {
            TextWriter abandoned(path);
            abandoned.writeLine(u"half");
        } // destroyed without commit, as when an error ends the write
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));

#ifdef Q_OS_UNIX
        // A write that runs out of room (here: the file size limit, which binds root too).
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // The line to be written takes 4002 bytes with its CR LF, well over this limit of 1024.
        small.rlim_cur = 1024;
        // By default this signal ends the process; once it is ignored, the write itself fails and
        // the writer can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        bool failed = false;
        const FileStamp before = FileStamp::of(path);
        // Starts out equal to the old file's stamp, so that a change made by the failed write
        // would show.
        FileStamp stamp = before;
        try {
            TextWriter writer(path, &stamp);
            writer.writeLine(QString(4000, QLatin1Char('x')));
            writer.commit();
        } catch (const RuntimeError &) {
            failed = true;
        }
        // Restored before any check, because a failed QVERIFY leaves the function at once and the
        // later tests would run under the small limit.
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(failed);
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));
        QCOMPARE(stamp, before);
        // No temporary file may stay behind next to the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"keep.txt"_qs });
#endif
    }

    void copiesWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("from.txt"));
        const QString to = dir.filePath(QStringLiteral("to.txt"));
        writeBytes(from, "new\r\n");
        writeBytes(to, "old\r\n");
        copyFile(from, to);
        QCOMPARE(readBytes(to), QByteArray("new\r\n"));

        QCOMPARE(errorOf([&] { copyFile(dir.filePath(QStringLiteral("missing.txt")), to); }),
            u"File not found"_qs);
        // A copy that fails for want of its source leaves the target as it was.
        QCOMPARE(readBytes(to), QByteArray("new\r\n"));

        // A target that holds the bytes already keeps them and takes the time of the copy.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        {
            // The file must be open for its time to be set, and the block closes it again before
            // the copy.
            QFile f(to);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        copyFile(from, to);
        QCOMPARE(readBytes(to), QByteArray("new\r\n"));
        // The old time lies two days back, so a margin of one day tells the two apart without
        // relying on exact clock times.
        QVERIFY(QFileInfo(to).lastModified() > old.addDays(1));
    }

    void cp1251KnowsItsCharacters()
    {
        QVERIFY(cp1251::canEncode(QStringView(u"Ёё№«»€")));
        QVERIFY(!cp1251::canEncode(QChar(0x4E2D)));
        // Encoding does not fail on a foreign character but puts a question mark, so canEncode has
        // to be asked beforehand if the loss matters.
        QCOMPARE(cp1251::encode(u"中"), QByteArray("?"));
        // The highest byte comes back as 255, not as a negative char, which keeps -1 free for
        // characters without a code.
        QCOMPARE(cp1251::code(QChar(u'я')), 0xFF);
        // The unassigned byte comes back as it was.
        QCOMPARE(cp1251::encode(cp1251::decode("\x98\xC0")), QByteArray("\x98\xC0"));
        // Every byte comes back as it was, appended to what the buffer holds.
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        // The x already in the buffer shows that this form of encode appends instead of replacing.
        QByteArray written("x");
        cp1251::encode(cp1251::decode(bytes), written);
        QCOMPARE(written, QByteArray("x") + bytes);
        QCOMPARE(cp1251::code(QChar(0x2123)), -1);
    }

    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << u"42"_qs << true << 42;
        QTest::newRow("leading blanks") << u"  7"_qs << true << 7;
        QTest::newRow("sign") << u"-13"_qs << true << -13;
        QTest::newRow("plus") << u"+5"_qs << true << 5;
        // A dollar sign marks hexadecimal: 1F is 16 + 15 = 31.
        QTest::newRow("hex") << u"$1F"_qs << true << 31;
        // Written as a subtraction because 2147483648 does not fit an int, so its negation would
        // not be an int constant.
        QTest::newRow("min") << u"-2147483648"_qs << true << int(-2147483647 - 1);
        // One above the largest int is refused and does not wrap round to a negative number.
        QTest::newRow("overflow") << u"2147483648"_qs << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
        // Blanks are allowed only in front, unlike in strToFloat, which takes them on both sides.
        QTest::newRow("trailing blank") << u"7 "_qs << false << 0;
        QTest::newRow("letters") << u"abc"_qs << false << 0;
        QTest::newRow("sign only") << u"-"_qs << false << 0;
    }
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        try {
            QCOMPARE(platform::strToInt(text), value);
            // Reached only when nothing was thrown, so a row marked invalid fails here even if the
            // result happened to be 0.
            QVERIFY(valid);
        } catch (const RuntimeError &e) {
            QVERIFY(!valid);
            QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    void readIntPrefixTakesTheLeadingNumber()
    {
        // Leading blanks are skipped and reading stops at the first character after the digits;
        // without a number at the start it throws.
        QCOMPARE(readIntPrefix(u"  12 objects"_qs), 12);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, readIntPrefix(u"x1"_qs));
    }

    void resolvesWindowsPathsWithoutRegardToCase()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Document")));
        writeBytes(dir.filePath(QStringLiteral("Платежка.frd")), "x");
        writeBytes(dir.filePath(QStringLiteral("Document/Book1.ptd")), "x");
        const ProgramDir programDir(dir.path());
        // The leading backslash means the program folder here, not the root of the disk, and the
        // result takes the spelling found on disk.
        QCOMPARE(programDir.file(u"\\платежка.frd"_qs), dir.filePath(QStringLiteral("Платежка.frd")));
        QCOMPARE(
            programDir.file(u"DOCUMENT\\book1.PTD"_qs), dir.filePath(QStringLiteral("Document/Book1.ptd")));
        // The file does not exist yet: its folder still gets the spelling on disk, while the new
        // name stays as given.
        QCOMPARE(programDir.file(u"document\\New.bok"_qs), dir.filePath(QStringLiteral("Document/New.bok")));
        QVERIFY(programDir.contains(u"Document"_qs, programDir.file(u"document\\x.ptd"_qs)));
        QVERIFY(!programDir.contains(u"Document"_qs, dir.filePath(QStringLiteral("x.ptd"))));
    }

    void keepsTheRootOfAPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("resolved");
        // Unlike in ProgramDir::file, a leading backslash stays the root here.
        QTest::newRow("root") << u"\\nowhere\\x.ptd"_qs << u"/nowhere/x.ptd"_qs;
        QTest::newRow("relative") << u"nowhere\\x.ptd"_qs << u"nowhere/x.ptd"_qs;
#ifdef Q_OS_WIN
        QTest::newRow("drive") << u"c:\\nowhere\\x.ptd"_qs << u"c:/nowhere/x.ptd"_qs;
        // Both leading backslashes must survive as slashes, or the server's name would turn into
        // an ordinary folder.
        QTest::newRow("network share")
            << u"\\\\server\\share\\Tarnwick\\x.ptd"_qs << u"//server/share/Tarnwick/x.ptd"_qs;
#endif
    }

    void keepsTheRootOfAPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, resolved);
        QCOMPARE(resolvePath(path), resolved);
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
