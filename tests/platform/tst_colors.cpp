// SPDX-License-Identifier: GPL-3.0-or-later
// Windows colour numbers and pen styles.
#include "platform/colors.h"

#include <QTest>

using namespace platform;

// Checks how Windows colour numbers and pen style numbers turn into Qt values. Each row of the
// data slot is run through the test against a palette whose four roles have distinct colours, so a
// system colour taken from the wrong role shows up. Plain colours are also converted back to their
// number.
class TestColors : public QObject {
    Q_OBJECT

private slots:
    void fromWindows_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
        QTest::newRow("red in the low byte") << 255 << QColor(255, 0, 0);
        QTest::newRow("cyan, the editor default") << 16776960 << QColor(0, 255, 255);
        // Blue sits in the third byte and red in the lowest: 255 << 16 | 128 gives red 128, green
        // 0, blue 255.
        QTest::newRow("purple of the selected row") << (255 << 16 | 128) << QColor(128, 0, 255);
        // This is 0x80000005 as a signed number, expected to give the palette's Base colour.
        QTest::newRow("window") << qint32(-2147483643) << QColor(1, 2, 3);
        QTest::newRow("button face") << qint32(clBtnFace) << QColor(4, 5, 6);
        QTest::newRow("window text") << qint32(clWindowText) << QColor(7, 8, 9);
        QTest::newRow("highlight") << qint32(clHighlight) << QColor(10, 11, 12);
        QTest::newRow("unknown system index") << qint32(0x800000FF) << QColor(0, 0, 0);
        QTest::newRow("none") << clNone << QColor(Qt::transparent);
    }
    void fromWindows()
    {
        QFETCH(qint32, value);
        QFETCH(QColor, color);
        QPalette palette;
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        palette.setColor(QPalette::Window, QColor(4, 5, 6));
        palette.setColor(QPalette::Text, QColor(7, 8, 9));
        palette.setColor(QPalette::Highlight, QColor(10, 11, 12));
        QCOMPARE(colorFromWindows(value, palette), color);
        // System colours are negative here and resolve to a plain colour, so their number cannot
        // be had back.
        if (value >= 0 && value != clNone)
            QCOMPARE(colorToWindows(color), value);
    }

    void penStyles()
    {
        const QList<Qt::PenStyle> styles { Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
            Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine };
        // Number 6, one past the no-pen style, falls back to a solid line, as -1 does below.
        for (int i = 0; i < styles.size(); ++i)
            QCOMPARE(penStyleFromWindows(i), styles.at(i));
        QCOMPARE(penStyleFromWindows(-1), Qt::SolidLine);
    }
};

QTEST_MAIN(TestColors)
#include "tst_colors.moc"
