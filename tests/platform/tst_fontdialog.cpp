// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog keeps the face it was given when that face is shown as another installed one.
#include "platform/fontcolordialog.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QTest>

using namespace platform;

class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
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
