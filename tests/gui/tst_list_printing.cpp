// SPDX-License-Identifier: GPL-3.0-or-later
// The list of documents previewed in the print window and printed, through the main window's commands.
#include "shellfixture.h"

#include "printform/printwindow.h"
#include "reports/listlayout.h"

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The documents; the second one's recipient is written on three lines.
QList<QStringList> documents(int count)
{
    QList<QStringList> list;
    for (int i = 1; i <= count; ++i)
        list.append({ u"%1"_s.arg(i, 6, 10, QChar(u'0')), u"03.02.2025"_s,
            i == 2 ? u"a\r\nb\r\nc"_s : u"ООО \"Ромашка\""_s, QString() });
    return list;
}

int letterHeight(ShellFixture &shell)
{
    printform::TForm5 &preview = shell.windows->form5();
    return reports::letterHeight(preview.font(), &preview.image());
}

QList<int> rowHeights(const gridtable::GridTable &view)
{
    QList<int> heights;
    for (int r = 0; r < view.rowCount(); ++r)
        heights.append(view.rowHeight(r));
    return heights;
}

} // namespace

class TestListPrinting : public QObject {
    Q_OBJECT

private slots:
    void previewFitsTheRowsAndResetsThem_data();
    void previewFitsTheRowsAndResetsThem();
    void printsInTheChosenOrientationOverPages_data();
    void printsInTheChosenOrientationOverPages();
    void cancelledPrintDialogPrintsNothing();
};

void TestListPrinting::previewFitsTheRowsAndResetsThem_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("width");
    QTest::newRow("portrait") << false << 929;
    QTest::newRow("landscape") << true << 998;
}

void TestListPrinting::previewFitsTheRowsAndResetsThem()
{
    QFETCH(bool, landscape);
    QFETCH(int, width);
    ShellFixture shell;
    shell.startWithDocuments(documents(3));
    shell.ws->settings.landscapeList = landscape;
    const int letter = letterHeight(shell);
    QVERIFY(letter + 10 < 3 * letter);
    // The first preview leaves every row letter height + 10 high; the second shows the three-line
    // cell's row three letter heights high (and its margins) and the others as they are.
    QList<QSize> pictures;
    for (int run = 0; run < 2; ++run) {
        shell.ui.scriptedWindows.enqueue([&](QWidget *window) {
            QCOMPARE(window, &shell.windows->form5());
            pictures.append(shell.windows->form5().image().size());
        });
        trigger(&shell.main(), "N44");
    }
    const gridtable::GridTable &view = shell.grid().table();
    QCOMPARE(rowHeights(view), QList<int>(view.rowCount(), letter + 10));
    // The three lines and the cell's margins inside its lines, so the last line is not cut.
    QCOMPARE(pictures.last(), QSize(width, (view.rowCount() - 1) * (letter + 10) + 3 * letter + 3 + 50));
    QCOMPARE(shell.windows->form5().image().size(), QSize(929, 998));
    QVERIFY(shell.errors().isEmpty());
}

void TestListPrinting::printsInTheChosenOrientationOverPages_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << false;
    QTest::newRow("landscape") << true;
}

void TestListPrinting::printsInTheChosenOrientationOverPages()
{
    QFETCH(bool, landscape);
    ShellFixture shell;
    shell.startWithDocuments(documents(80));
    shell.ws->settings.landscapeList = landscape;
    shell.ui.scriptedDialogs.prints.enqueue(1);
    trigger(&shell.main(), "N45");
    const auto &jobs = shell.ui.recordingPrinter.jobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().title, u"Отчет Платежных Поручений"_s);
    QCOMPARE(jobs.first().orientation, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QVERIFY(jobs.first().pages.size() >= 2);
    // Every column of the view, "Назначение платежа" the last, ends within the 10 mm right margin.
    const QImage &page = jobs.first().pages.first();
    const double perMm = page.width() / (landscape ? 297.0 : 210.0);
    const int y = int(27 * perMm);
    int rightmost = 0;
    for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, y)) < 128)
            rightmost = x;
    }
    QVERIFY2(rightmost <= page.width() - 10 * perMm, qPrintable(QString::number(rightmost)));
    QVERIFY(rightmost > 25 * perMm + 600);
    const gridtable::GridTable &view = shell.grid().table();
    QCOMPARE(view.cell(view.columnCount() - 1, 0), u"Назначение платежа"_s);
    QCOMPARE(rowHeights(view), QList<int>(view.rowCount(), letterHeight(shell) + 10));
    QVERIFY(shell.errors().isEmpty());
}

void TestListPrinting::cancelledPrintDialogPrintsNothing()
{
    ShellFixture shell;
    shell.startWithDocuments(documents(3));
    const QList<int> before = rowHeights(shell.grid().table());
    trigger(&shell.main(), "N45");
    QCOMPARE(shell.ui.scriptedDialogs.prints.requests().size(), 1);
    QVERIFY(shell.ui.recordingPrinter.jobs().isEmpty());
    QCOMPARE(rowHeights(shell.grid().table()), before);
}

QTEST_MAIN(TestListPrinting)
#include "tst_list_printing.moc"
