// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs in Russian: Qt's catalogue, the texts it lacks, and the file list's sizes and dates.
#include "platform/qttranslations.h"
#include "platform/russianfilemodel.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

using platform::RussianFileModel;

// Checks the Russian texts a user meets in the file dialogs. The translations are installed on the
// application once, before the other tests, which depend on them for their looked-up texts. Single
// texts and sizes are then checked from tables, and the last test sends a real file through
// QFileSystemModel and RussianFileModel to see the same wording in the list's columns.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installQtTranslations(*QCoreApplication::instance())); }

    void dialogTextsAreRussian_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("russian");
        // From Qt's own catalogue.
        QTest::newRow("look in") << u"QFileDialog"_qs << u"Look in:"_qs << u"Перейти к:"_qs;
        QTest::newRow("file name") << u"QFileDialog"_qs << u"File &name:"_qs << u"&Имя файла:"_qs;
        QTest::newRow("model's column")
            << u"QFileSystemModel"_qs << u"Date Modified"_qs << u"Дата изменения"_qs;
        // Supplied where the catalogue has none.
        QTest::newRow("folder") << u"QAbstractFileIconProvider"_qs << u"Folder"_qs << u"Папка"_qs;
        QTest::newRow("a file's type") << u"QAbstractFileIconProvider"_qs << u"%1 File"_qs << u"Файл %1"_qs;
    }
    void dialogTextsAreRussian()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, russian);
        // The lookup takes plain char strings; contexts and sources here are ASCII, so toLatin1()
        // loses nothing.
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData()),
            russian);
    }

    // Units step by 1024. Below ten one decimal is kept, with a comma; above that the number is
    // rounded whole: 45 * 1024 + 700 is 46780 bytes, or 45.7, shown as 46. The casts matter, as a
    // row's values must have exactly the column's type.
    void sizesAreWrittenInRussian_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(512) << u"512 байт"_qs;
        QTest::newRow("kilobytes") << qint64(2048) << u"2,0 КБ"_qs;
        QTest::newRow("tens of kilobytes") << qint64(45 * 1024 + 700) << u"46 КБ"_qs;
        QTest::newRow("megabytes") << qint64(37) * 1024 * 1024 << u"37 МБ"_qs;
    }
    void sizesAreWrittenInRussian()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(RussianFileModel::sizeText(bytes), text);
    }

    void theFileListShowsRussianSizeTypeAndDate()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"20261218_ED807_full.xml"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x'));
        file.close();
        const QDateTime stamp(QDate(2026, 12, 18), QTime(5, 7));
        // The file is opened again to set its time, so that no write still to come can replace it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();

        QFileSystemModel files;
        RussianFileModel model;
        model.setSourceModel(&files);
        const QModelIndex root = files.setRootPath(dir.path());
        // QFileSystemModel reads the folder in a thread of its own, so the row appears some time
        // after setRootPath().
        QTRY_COMPARE(files.rowCount(root), 1);
        // Indexes belong to one model, so the source's index is mapped before the Russian model is
        // asked for the neighbouring columns.
        const QModelIndex name = model.mapFromSource(files.index(0, 0, root));
        // 3000 / 1024 = 2.93, shown with one decimal.
        QCOMPARE(model.index(name.row(), 1, name.parent()).data().toString(), u"2,9 КБ"_qs);
        QCOMPARE(model.index(name.row(), 2, name.parent()).data().toString(), u"Документ XML"_qs);
        QCOMPARE(model.index(name.row(), 3, name.parent()).data().toString(), u"18.12.2026 05:07"_qs);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Размер"_qs);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
