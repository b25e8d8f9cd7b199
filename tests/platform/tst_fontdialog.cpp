// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog opens on the font it was given, also under the Russian texts, and keeps its face when
// that face is shown as another installed one.
#include "platform/fontcolordialog.h"
#include "platform/interfacefont.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

using namespace platform;

class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    // As the program does at its start.
    void initTestCase() { useProportionalInterfaceFont(); }

    void opensOnTheFontAndOkUntouchedKeepsIt_data()
    {
        QTest::addColumn<QFont>("font");
        // Times New Roman is not installed under its name; fontconfig draws it with a substitute.
        QTest::newRow("input fields") << QFont(u"Times New Roman"_qs, 10);
        QFont bold(u"Arial"_qs, 12);
        bold.setBold(true);
        bold.setItalic(true);
        QTest::newRow("other fields") << bold;
    }
    void opensOnTheFontAndOkUntouchedKeepsIt()
    {
        QFETCH(QFont, font);
        // The program's Russian texts of the standard dialogs name the styles differently.
        QTranslator standardTexts;
        if (standardTexts.load(QLocale(QLocale::Russian, QLocale::Russia), u"qtbase"_qs, u"_"_qs,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&standardTexts);
        const FontChoice initial { font, QColor(Qt::darkRed) };
        FontColorDialog dialog(initial);
        auto *fonts = dialog.findChild<QFontDialog *>();
        QVERIFY(fonts);
        const QFont shown = fonts->currentFont();
        QCOMPARE(shown.family(), QFontInfo(font).family());
        QCOMPARE(shown.pointSize(), font.pointSize());
        QCOMPARE(shown.bold(), font.bold());
        QCOMPARE(shown.italic(), font.italic());
        QCOMPARE(dialog.choice(), initial);
    }

    void onlyTheSizeChangedKeepsTheFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("a face fontconfig stands in for") << u"Times New Roman"_qs;
        QTest::newRow("a face nowhere installed") << u"Tarnwick Missing Serif"_qs;
    }

    void onlyTheSizeChangedKeepsTheFace()
    {
        QFETCH(QString, family);
        FontColorDialog dialog({ QFont(family, 10), Qt::darkBlue });
        auto *fonts = dialog.findChild<QFontDialog *>();
        QFont chosen = fonts->currentFont();
        chosen.setPointSize(14);
        fonts->setCurrentFont(chosen);
        const FontChoice choice = dialog.choice();
        QCOMPARE(choice.font.family(), family);
        QCOMPARE(choice.font.pointSize(), 14);
        QCOMPARE(choice.color, QColor(Qt::darkBlue));
    }

    void anotherFaceChosenIsTaken()
    {
        FontColorDialog dialog({ QFont(u"Tarnwick Missing Serif"_qs, 10), Qt::black });
        auto *fonts = dialog.findChild<QFontDialog *>();
        const QString shown = fonts->currentFont().family();
        const QStringList families = QFontDatabase::families();
        const auto other
            = std::find_if(families.cbegin(), families.cend(), [&](const QString &f) { return f != shown; });
        QVERIFY(other != families.cend());
        fonts->setCurrentFont(QFont(*other, 12));
        QCOMPARE(dialog.choice().font.family(), fonts->currentFont().family());
        QVERIFY(dialog.choice().font.family() != u"Tarnwick Missing Serif"_qs);
    }
};

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
