// SPDX-License-Identifier: GPL-3.0-or-later
// The list of documents laid out, drawn, printed and built as a report table.
#include "reports/listdrawing.h"
#include "reports/listlayout.h"
#include "reports/reportdocument.h"

#include "platform/recordingprinter.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

// A view of the given column widths; every row 20 pixels high, cells "c<column>r<row>".
gridtable::GridTable view(const QList<int> &widths, int rows)
{
    // Column comes before row both in the constructor and in setCell(), so cell (1, 2) reads
    // "c1r2": second column, third row.
    gridtable::GridTable table(int(widths.size()), rows);
    for (int c = 0; c < widths.size(); ++c) {
        table.setColumnWidth(c, widths.at(c));
        for (int r = 0; r < rows; ++r)
            table.setCell(c, r, u"c%1r%2"_s.arg(c).arg(r));
    }
    for (int r = 0; r < rows; ++r)
        table.setRowHeight(r, 20);
    return table;
}

// Ten pixels of width per character, lines broken at "\n" and wherever the width is full; lines 13
// pixels high.
reports::ListText tenPerCharacter()
{
    const auto breakLines = [](const QString &text, int width) {
        QStringList lines;
        // At least one character per line, even in a column under ten pixels wide; a step of 0
        // would keep the loop below from ending.
        const int perLine = std::max(1, width / 10);
        for (const QString &line : text.split(u'\n')) {
            // The test at == 0 lets an empty line between two breaks still yield one empty line.
            for (qsizetype at = 0; at == 0 || at < line.size(); at += perLine)
                lines.append(line.mid(at, perLine));
        }
        // split() turns an empty text into one empty string, which would count as a line, so an
        // empty text is answered separately with no lines.
        return text.isEmpty() ? QStringList() : lines;
    };
    return { QFont(), 13, breakLines };
}

bool isDark(const QImage &image, int x, int y)
{
    // The coordinates must lie inside the image, since pixel() has no defined result elsewhere.
    // Half grey is the limit, so a lightly antialiased edge does not count as a line.
    return qGray(image.pixel(x, y)) < 128;
}

// Counts the direct children of the root frame only; a table nested in a cell would not be
// counted.
int tables(const QTextDocument &document)
{
    int count = 0;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        count += qobject_cast<QTextTable *>(frame) != nullptr;
    return count;
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT

private slots:
    void rowsGrowToTheirTextsAndAreReset();
    void previewPictureDrawsEveryCell();
    void pagesContinueWithoutTheCaptionRow_data();
    void pagesContinueWithoutTheCaptionRow();
    void printsTheWholeWidthOnThePage_data();
    void printsTheWholeWidthOnThePage();
    void printsANarrowViewNoLargerThanOnTheScreen();
    void reportCellTexts_data();
    void reportCellTexts();
    void reportTableHoldsTheView();
    void narrowColumnsHoldTheirTexts();
};

void TestReports::rowsGrowToTheirTextsAndAreReset()
{
    // At ten pixels a character, 47 pixels hold four, so the 15 characters set below break into 4
    // + 4 + 4 + 3. Row 0 needs one line, 13 + 3 = 16 pixels, and so keeps its 20.
    gridtable::GridTable table = view({ 100, 50 }, 3);
    // 150 pixels in the 47 pixels inside the cell's lines: four lines, and the cell's 3 pixels.
    table.setCell(1, 1, u"fifteen letters"_s);
    table.setRowHeight(2, 90);
    reports::fitRows(table, tenPerCharacter());
    QCOMPARE(table.rowHeight(0), 20);
    QCOMPARE(table.rowHeight(1), 4 * 13 + 3);
    QCOMPARE(table.rowHeight(2), 90); // rows only grow
    // Resetting also shrinks: rows of 20, 55 and 90 pixels all end at the line height plus 10.
    reports::resetRows(table, 13);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(table.rowHeight(r), 23);
}

void TestReports::previewPictureDrawsEveryCell()
{
    // The columns end at 25 + 100 + 900 = 1025, beyond the 929 pixels of the picture. The height
    // follows the rows instead: 60 pixels and 25 above and below.
    gridtable::GridTable table = view({ 100, 900 }, 3);
    const QImage picture = reports::drawListPicture(table, 929, tenPerCharacter());
    QCOMPARE(picture.size(), QSize(929, 3 * 20 + 50));
    QVERIFY(isDark(picture, 0, 0));
    QVERIFY(isDark(picture, 928, 109));
    // Cell rectangles from (S[c] + 25, T[r] + 25); the second column runs past the picture and is cut.
    QVERIFY(isDark(picture, 25, 30));
    QVERIFY(isDark(picture, 125, 50));
    QVERIFY(isDark(picture, 60, 85));
    QVERIFY(!isDark(picture, 60, 90));
    // Each cell's text lies inside its rectangle.
    bool text = false;
    // Cell (0, 1) spans x 25 to 125 and y 45 to 65. The scan stays inside these lines, so a dark
    // pixel can only come from the text.
    for (int x = 26; x < 124 && !text; ++x)
        for (int y = 46; y < 63 && !text; ++y)
            text = isDark(picture, x, y);
    QVERIFY(text);
}

void TestReports::pagesContinueWithoutTheCaptionRow_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<QList<int>>("starts");

    // 297 mm at 3 units a millimetre: 891 units, of which rows may fill to 871 - 75 below the margin.
    QTest::newRow("one page") << QList<int>(10, 25) << QList<int> { 0 };
    // At scale 3, ten rows take 10 * 25 * 3 = 750 of the 796 units and an eleventh would make 825,
    // so a page starts at every tenth row.
    QTest::newRow("three pages") << QList<int>(24, 25) << QList<int> { 0, 10, 20 };
    // The middle row needs 400 * 3 = 1200 units, more than any page has. It still gets a page of
    // its own, and the row after it starts another.
    QTest::newRow("a row taller than a page") << QList<int> { 25, 400, 25 } << QList<int> { 0, 1, 2 };
}

void TestReports::pagesContinueWithoutTheCaptionRow()
{
    QFETCH(QList<int>, heights);
    QFETCH(QList<int>, starts);
    // Holds one entry more than there are rows: the last is the bottom of the last row, from which
    // that row's height follows.
    QList<int> rowStarts { 0 };
    for (int h : heights)
        rowStarts.append(rowStarts.last() + h);
    QCOMPARE(reports::pageStarts(rowStarts, 3, 75, 891), starts);
}

void TestReports::printsTheWholeWidthOnThePage_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pageWidth");
    QTest::newRow("portrait") << false << 2100;
    QTest::newRow("landscape") << true << 2970;
}

void TestReports::printsTheWholeWidthOnThePage()
{
    QFETCH(bool, landscape);
    QFETCH(int, pageWidth);
    platform::RecordingPrinter printer(QSizeF(210, 297), 254); // ten device units a millimetre
    printer.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Wider than either paper: scaled into the 25 mm and 10 mm margins, both columns whole.
    gridtable::GridTable table = view({ 300, 900 }, 150);
    reports::printList(printer, table, tenPerCharacter(), u"Отчет Платежных Поручений"_s);
    QCOMPARE(printer.jobs().size(), 1);
    const auto &job = printer.jobs().first();
    QCOMPARE(job.title, u"Отчет Платежных Поручений"_s);
    QVERIFY(job.pages.size() > 1);
    const QImage &first = job.pages.first();
    QCOMPARE(first.width(), pageWidth);
    // The margins take 250 + 100 units and the columns 1200 pixels. In portrait this gives 1750 /
    // 1200, about 1.46, and puts the line between the columns near 250 + 437 = 687.
    const double scale = (pageWidth - 350) / 1200.0;
    // Thirty pixels down is the middle of the second row, away from horizontal lines, so dark
    // pixels at this height mark vertical ones.
    const int y = 250 + int(scale * 30);
    const int middle = 250 + int(scale * 300);
    const int right = pageWidth - 100;
    QVERIFY(isDark(first, 250, y));
    QVERIFY(!isDark(first, 240, y));
    // Scaling can round a line to either of two neighbouring pixels, so both are accepted.
    QVERIFY(isDark(first, middle, y) || isDark(first, middle - 1, y));
    QVERIFY(isDark(first, right, y) || isDark(first, right - 1, y));
    QVERIFY(!isDark(first, right + 5, y));
    // The next page starts its first row at the top margin again.
    const QImage &second = job.pages.at(1);
    QVERIFY(isDark(second, 600, 250));
    QVERIFY(!isDark(second, 600, 240));
}

void TestReports::printsANarrowViewNoLargerThanOnTheScreen()
{
    platform::RecordingPrinter printer(QSizeF(210, 297), 192); // two device units a screen pixel
    // 100 pixels become 200 device units. Stretched to the margins, the column would end far to
    // the right of the points tested below.
    gridtable::GridTable table = view({ 100 }, 3);
    reports::printList(printer, table, tenPerCharacter(), u"Отчет Платежных Поручений"_s);
    const QImage &page = printer.jobs().first().pages.first();
    const int left = int(25 * page.width() / 210.0);
    const int top = int(25 * page.height() / 297.0);
    QVERIFY(isDark(page, left + 199, top + 10) || isDark(page, left + 200, top + 10));
    QVERIFY(!isDark(page, left + 205, top + 10));
}

void TestReports::reportCellTexts_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    // The last line break survives and the earlier ones vanish without a blank in their place, so
    // "a" and "b" join.
    QTest::newRow("three lines") << u"a\r\nb\r\nc"_s << u"ab\nc"_s;
    QTest::newRow("LF only") << u"a\nb\nc"_s << u"ab\nc"_s;
    QTest::newRow("one line") << u"abc"_s << u"abc"_s;
    QTest::newRow("CR and LF apart") << u"a\rb\nc\r\nd"_s << u"abc\nd"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestReports::reportCellTexts()
{
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QCOMPARE(reports::reportCellText(cell), shown);
}

void TestReports::reportTableHoldsTheView()
{
    // The second column has 140 of 200 pixels, hence the 70 percent expected below.
    gridtable::GridTable table = view({ 60, 140 }, 3);
    table.setCell(1, 2, u"a\r\nb\r\nc"_s);
    QTextDocument document;
    QTextCursor cursor(&document);
    reports::insertReportTable(cursor, table, 643);
    QCOMPARE(tables(document), 1);
    auto *report = qobject_cast<QTextTable *>(document.rootFrame()->childFrames().first());
    QCOMPARE(report->rows(), 3);
    QCOMPARE(report->columns(), 2);
    QCOMPARE(report->format().border(), 1.0);
    QCOMPARE(report->format().borderBrush().color(), QColor(Qt::black));
    const QTextLength second = report->format().columnWidthConstraints().at(1);
    QCOMPARE(second.type(), QTextLength::PercentageLength);
    QCOMPARE(second.rawValue(), 70.0);
    // QTextTable takes the row first, unlike the view: this is the cell set above as (1, 2).
    const QTextTableCell cell = report->cellAt(2, 1);
    QTextCursor text = cell.firstCursorPosition();
    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // selectedText() gives a paragraph break as U+2029, never as "\n".
    QCOMPARE(text.selectedText(), u"ab\u2029c"_s);
    QCOMPARE(
        cell.firstCursorPosition().charFormat().fontFamilies().toStringList(), QStringList { u"Arial"_s });
    QCOMPARE(reports::textStyleNames().first(), u"Normal text"_s);
}

void TestReports::narrowColumnsHoldTheirTexts()
{
    // The view's number and date columns are narrow beside a wide purpose.
    gridtable::GridTable table = view({ 20, 20, 800 }, 3);
    for (int r = 1; r < 3; ++r) {
        table.setCell(0, r, u"00000%1"_s.arg(r));
        table.setCell(1, r, u"03.02.2025"_s);
        table.setCell(2, r, u"Оплата по договору поставки № 15/2025 от 03.02.2025 за товары"_s);
    }
    const int width = 643;
    const QList<double> percents = reports::reportColumnPercents(table, width);
    QCOMPARE(percents.size(), 3);
    QFont normal(u"Arial"_s);
    normal.setPointSizeF(10);
    QImage surface(1, 1, QImage::Format_RGB32);
    // 3780 dots a metre are 96 an inch.
    surface.setDotsPerMeterX(3780);
    const QFontMetricsF metrics(normal, &surface);
    QVERIFY(percents.at(0) * width / 100 > metrics.horizontalAdvance(u"000001"_s) + 8);
    QVERIFY(percents.at(1) * width / 100 > metrics.horizontalAdvance(u"03.02.2025"_s) + 8);
    QVERIFY(percents.at(2) > 60);
    // QCOMPARE allows doubles a small relative difference, so rounding in the shares does no harm.
    QCOMPARE(percents.at(0) + percents.at(1) + percents.at(2), 100.0);
}

// Fonts and text drawing need a GUI application object, which this macro creates.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
