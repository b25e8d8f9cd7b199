// SPDX-License-Identifier: GPL-3.0-or-later
// NEW.EXE fills a program folder with the default data, byte for byte, and never overwrites a file.
#include "preparer/preparefolder.h"
#include "tests/filebytes.h"

#include "platform/runtimeerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file and folder under root as spelled on disk, relative to it: a file system that finds a
// name in any letter case (Windows) would say a shipped file exists whatever its spelling.
QStringList entriesAsSpelled(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    return entries;
}

} // namespace

class TestPreparer : public QObject {
    Q_OBJECT

private:
    // Every shipped file of data/, relative to it; the generator's sources are not shipped.
    static QStringList shippedFiles()
    {
        const QString root = QStringLiteral(DATA_SOURCE_DIR);
        QStringList files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String(".py")))
                files.append(path.mid(root.size() + 1));
        }
        files.sort();
        return files;
    }

    static void verifyCopiesOfData(const QString &dir)
    {
        const QStringList files = shippedFiles();
        QVERIFY(files.contains(QStringLiteral("Платежка.frd")));
        QVERIFY(files.contains(QStringLiteral("help/НДОП.DCL")));
        for (const QString &name : files) {
            const QByteArray expected = readBytes(QStringLiteral(DATA_SOURCE_DIR "/") + name);
            QVERIFY2(!expected.isEmpty(), qPrintable(name));
            QVERIFY2(readBytes(dir + QLatin1Char('/') + name) == expected, qPrintable(name));
        }
        QVERIFY(QFileInfo(dir + QStringLiteral("/Document")).isDir());
    }

private slots:
    void fillsAnEmptyFolderWithEveryFile()
    {
        QTemporaryDir dir;
        const QStringList created = preparer::prepareProgramFolder(dir.path());
        verifyCopiesOfData(dir.path());
        // Every shipped file, plus the folders Document, Chablons and help.
        QCOMPARE(created.size(), shippedFiles().size() + 3);
        QVERIFY(preparer::prepareProgramFolder(dir.path()).isEmpty());
    }

    void neverOverwritesAFileInAnyLetterCase_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("shipped");
        QTest::newRow("same name") << "setyp.ini"
                                   << "setyp.ini";
        QTest::newRow("upper case") << "BANKPLAT.BDS"
                                    << "Bankplat.bds";
        QTest::newRow("cyrillic lower case") << "платежка.frd"
                                             << "Платежка.frd";
        QTest::newRow("folder and file in other case") << "chablons/1.DEC"
                                                       << "Chablons/1.dec";
        QTest::newRow("help topic") << "HELP/ндоп.dcl"
                                    << "help/НДОП.DCL";
    }

    void neverOverwritesAFileInAnyLetterCase()
    {
        QFETCH(QString, existing);
        QFETCH(QString, shipped);
        QTemporaryDir dir;
        const QString path = dir.filePath(existing);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's own");
        }
        preparer::prepareProgramFolder(dir.path());
        QCOMPARE(readBytes(path), QByteArray("the user's own"));
        if (existing != shipped)
            QVERIFY(!entriesAsSpelled(dir.path()).contains(shipped));
        // The other files are still made, in the folder that is there.
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("DIF.ptd"))));
        QVERIFY(
            QFileInfo::exists(QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(existing).fileName()));
    }

    void keepsAnExistingDocumentFolderInAnyCase()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DOCUMENT")));
        preparer::prepareProgramFolder(dir.path());
        QVERIFY(!entriesAsSpelled(dir.path()).contains(QStringLiteral("Document")));
    }

    void reportsAFileThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A file where the folder "help" must go: the topics cannot be written.
        QFile blocker(dir.filePath(QStringLiteral("help")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, preparer::prepareProgramFolder(dir.path()));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("help"))).isFile());
    }

    void executableFillsTheCurrentDirectory()
    {
        QTemporaryDir dir;
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(PREPARER_EXE), {});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        verifyCopiesOfData(dir.path());
    }
};

QTEST_GUILESS_MAIN(TestPreparer)
#include "tst_preparer.moc"
