// SPDX-License-Identifier: GPL-3.0-or-later
// The style's standard icons as the main window shows them: the same pictures at every size, mode and scale.
#include "app/standardicon.h"

#include <QApplication>
#include <QTest>

// Requests one standard icon twice, from app::shownStandardIcon and straight from the
// application's style, and compares the two pixmaps by device pixel ratio and by image. The data
// function supplies icon, size, mode and scale; enums travel as ints and are cast back in the
// test.
class TestStandardIcon : public QObject {
    Q_OBJECT

private slots:
    void drawsTheStylesPictures_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("scale");
        for (const QStyle::StandardPixmap which :
            { QStyle::SP_FileDialogNewFolder, QStyle::SP_DialogSaveButton }) {
            for (const int size : { 16, 24 }) {
                for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active }) {
                    for (const qreal scale : { 1.0, 2.0 }) {
                        // Two icons, two sizes, three modes and two scales give 24 rows.
                        QTest::addRow("icon %d, %d px, mode %d, scale %g", which, size, mode, scale)
                            << int(which) << size << int(mode) << scale;
                    }
                }
            }
        }
    }
    void drawsTheStylesPictures()
    {
        QFETCH(int, which);
        QFETCH(int, size);
        QFETCH(int, mode);
        QFETCH(qreal, scale);
        const QStyle &style = *QApplication::style();
        const auto sp = QStyle::StandardPixmap(which);
        const QIcon shown = app::shownStandardIcon(style, sp);
        // This pixmap is kept to the end because its cache key is compared with that of a second
        // request. Pixmaps share a key only when they share their data, so a fresh drawing with
        // equal pixels would not pass.
        const QPixmap drawn = shown.pixmap(QSize(size, size), scale, QIcon::Mode(mode));
        const QPixmap styles = style.standardIcon(sp).pixmap(QSize(size, size), scale, QIcon::Mode(mode));
        QCOMPARE(drawn.devicePixelRatio(), styles.devicePixelRatio());
        QCOMPARE(drawn.toImage(), styles.toImage());
        // Drawn again, the kept picture is drawn.
        QCOMPARE(shown.pixmap(QSize(size, size), scale, QIcon::Mode(mode)).cacheKey(), drawn.cacheKey());
    }
};

QTEST_MAIN(TestStandardIcon)
#include "tst_standard_icon.moc"
