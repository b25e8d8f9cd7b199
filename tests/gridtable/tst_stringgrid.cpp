// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid control: what it shows of a grid table and what it writes back.
#include "gridtable/stringgrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using gridtable::GridTable;
using gridtable::StringGrid;

namespace {

// Each text names its column and row, and the heights run from 20 to 23, so a test can tell where
// a cell or a size came from after a move.
GridTable sampleTable()
{
    GridTable table(2, 4);
    for (int r = 0; r < 4; ++r) {
        table.setCell(0, r, u"a"_s + QString::number(r));
        table.setCell(1, r, u"b"_s + QString::number(r));
        table.setRowHeight(r, 20 + r);
    }
    table.setColumnWidth(0, 5); // narrower than a header section would be by default
    table.setColumnWidth(1, 120);
    return table;
}

} // namespace

// The table's row 0 is shown as the horizontal header, so row r of the model is row r + 1 of the
// table. Model indexes, section numbers and the view's rowHeight count without the header;
// currentRow, the selection bounds and the signals use the table's numbers. Columns are numbered
// alike in both.
class TestStringGrid : public QObject {
    Q_OBJECT

private slots:
    // Only a text its cell cuts shows whole as the cell's tooltip.
    void aCutTextShowsAsTheTooltip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooltip");
        QTest::newRow("fits") << u"ИП Иванов"_s << false;
        QTest::newRow("a second line") << u"УФК по г. Москве\r\n(ИФНС России № 7 по г. Москве)"_s << true;
        QTest::newRow("wrapped past the row")
            << u"Общество с ограниченной ответственностью Ромашка и партнёры"_s << true;
        QTest::newRow("a word wider than the column")
            << u"40702810538060051259407028105380600512594070"_s << true;
    }
    // Sends the tooltip event straight to the viewport instead of hovering, so the test need not
    // wait for the mouse to rest.
    void aCutTextShowsAsTheTooltip()
    {
        QFETCH(QString, text);
        QFETCH(bool, tooltip);
        GridTable table(2, 2);
        table.setColumnWidth(0, 200);
        table.setCell(0, 1, text);
        StringGrid grid;
        grid.setTable(table);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Row 0 of the model is row 1 of the table, the cell that was given the text.
        const QRect cell = grid.visualRect(grid.model()->index(0, 0));
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid.viewport(), &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip ? text : QString());
        // The tooltip belongs to the whole application, so one left showing could be taken for the
        // result of the next data row.
        QToolTip::hideText();
    }

    void showsTheHeaderRowAndTheSizes()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        QAbstractItemModel *model = grid.model();
        // Four rows in the table, of which the first has become the header.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), u"b0"_s);
        QCOMPARE(model->index(0, 0).data().toString(), u"a1"_s);
        QCOMPARE(model->index(2, 1).data().toString(), u"b3"_s);
        // The header takes its height from the table's row 0.
        QCOMPARE(grid.horizontalHeader()->height(), 20);
        QCOMPARE(grid.columnWidth(0), 5);
        QCOMPARE(grid.columnWidth(1), 120);
        QCOMPARE(grid.rowHeight(2), 23);
        // Showing the table does not change its sizes.
        QCOMPARE(grid.table(), sampleTable());
    }

    // The view has to be given a default height like any other. Section 1 is dragged to 41 and
    // then set back in the table, so a refresh that skipped default heights would leave it at 41.
    void rowsBackAtTheDefaultHeightShowIt()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        grid.verticalHeader()->resizeSection(1, 41);
        grid.table().setRowHeight(2, GridTable::kDefaultRowHeight);
        grid.table().setRowHeight(3, 30);
        grid.refresh();
        QCOMPARE(grid.rowHeight(0), 21);
        QCOMPARE(grid.rowHeight(1), GridTable::kDefaultRowHeight);
        QCOMPARE(grid.rowHeight(2), 30);
    }

    // A row or column the user drags elsewhere moves in the table, with its size.
    void movesRowsAndColumnsInTheTable()
    {
        StringGrid grid;
        grid.setUserMovable(true);
        grid.setTable(sampleTable());
        QVERIFY(grid.horizontalHeader()->sectionsMovable() && grid.verticalHeader()->sectionsMovable());
        QSignalSpy rows(&grid, &StringGrid::rowMoved), columns(&grid, &StringGrid::columnMoved);
        // Sections 0 and 2 are table rows 1 and 3: a1, a2, a3 become a2, a3, a1, and the heights
        // 21, 22, 23 become 22, 23, 21.
        grid.verticalHeader()->moveSection(0, 2);
        const GridTable &t = grid.table();
        QCOMPARE((QStringList { t.cell(0, 1).toString(), t.cell(0, 2).toString(), t.cell(1, 3).toString() }),
            (QStringList { u"a2"_s, u"a3"_s, u"b1"_s }));
        QCOMPARE(
            (QList<int> { t.rowHeight(1), t.rowHeight(2), t.rowHeight(3) }), (QList<int> { 22, 23, 21 }));
        // The signal gives the old and the new place as table rows, not as section numbers.
        QCOMPARE(rows.takeFirst(), (QVariantList { 1, 3 }));
        // A column moves with its heading and its width: b0 comes first, and the widths 5 and 120
        // change places.
        grid.horizontalHeader()->moveSection(1, 0);
        QCOMPARE((QStringList { t.cell(0, 0).toString(), t.cell(1, 0).toString() }),
            (QStringList { u"b0"_s, u"a0"_s }));
        QCOMPARE((QList<int> { t.columnWidth(0), t.columnWidth(1) }), (QList<int> { 120, 5 }));
        QCOMPARE(columns.takeFirst(), (QVariantList { 1, 0 }));
        // The control shows the table's order again.
        QCOMPARE(grid.horizontalHeader()->logicalIndex(0), 0);
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), u"b0"_s);
    }

    // Resizing a section writes the size back at once, without a refresh. Vertical section 0 is
    // table row 1.
    void draggedSizesGoIntoTheTable()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        grid.horizontalHeader()->resizeSection(1, 77);
        grid.verticalHeader()->resizeSection(0, 41);
        QCOMPARE(grid.table().columnWidth(1), 77);
        QCOMPARE(grid.table().rowHeight(1), 41);
    }

    void refreshShowsChangesAndKeepsTheRow()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        grid.setCurrentRow(3);
        // The spy is made after row 3 was selected, so it counts signals of the refresh alone.
        QSignalSpy rows(&grid, &StringGrid::currentRowChanged);
        grid.table().setCell(0, 3, u"new"_s);
        // Row 1 is a record row, so the deletion is not refused and the beep callback can be left
        // empty.
        grid.table().deleteRow(1, {});
        grid.refresh();
        // Old row 3 has moved up to table row 2, which is row 1 of the model.
        QCOMPARE(grid.model()->index(1, 0).data().toString(), u"new"_s);
        QCOMPARE(grid.currentRow(), 2); // the old row 3 no longer exists: the last row is current
        // The current row went from 3 to 2 without a signal.
        QCOMPARE(rows.count(), 0);
    }

    // Texts of one line and of several, a selected row among them: the grid draws them as the style
    // draws them, also when their pictures are kept from an earlier paint.
    void drawsCellsAsTheStyleDoes()
    {
        GridTable table(3, 5);
        for (int r = 1; r < 5; ++r) {
            table.setCell(0, r, QString::number(r));
            table.setCell(1, r, u"Оплата по счёту № %1\r\nСумма 1 000,00\r\nВ том числе НДС"_s.arg(r));
            table.setCell(2, r, u"длинный текст, который не помещается в ячейку целиком"_s);
            table.setRowHeight(r, 40);
        }
        table.setColumnWidth(1, 150);
        StringGrid grid;
        grid.resize(400, 220);
        grid.setTable(table);
        grid.setCurrentRow(2);
        // The same view is painted twice, the second time with pictures kept from the first. Then
        // a plain styled delegate draws the reference that both are measured against.
        const QImage first = grid.viewport()->grab().toImage();
        grid.viewport()->update();
        const QImage kept = grid.viewport()->grab().toImage();
        // The view does not own its delegate, so the grid is made its parent to have it deleted.
        grid.setItemDelegate(new QStyledItemDelegate(&grid));
        const QImage styled = grid.viewport()->grab().toImage();
        QCOMPARE(kept, first);
        QCOMPARE(first.size(), styled.size());
#ifdef Q_OS_WIN
        // The skip ends the test here, after the first and the repeated paint have been compared,
        // so that check still runs on Windows.
        QSKIP("Under Wine, where the Windows build is tested, the smoothing of a text's edges depends on "
              "what lies under it: both pictures look the same, but thousands of edge pixels differ");
#endif
        // Text drawn on a clear picture and then on the cell may differ in the edge pixels' rounding.
        int differing = 0;
        for (int y = 0; y < styled.height(); ++y) {
            for (int x = 0; x < styled.width(); ++x) {
                const QColor a = first.pixelColor(x, y);
                const QColor b = styled.pixelColor(x, y);
                // A pixel counts as different when its red, green or blue is off by more than 8 of
                // 255, so a channel going from 100 to 108 still passes.
                if (std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                        std::abs(a.blue() - b.blue()) })
                    > 8)
                    ++differing;
            }
        }
        QCOMPARE(differing, 0);
    }

    // The lines kept for a text draw it again in another row and at another place, in that row's colours,
    // on a screen of any pixel ratio; the same text aligned otherwise in a column as wide is laid out on its
    // own.
    void keptLinesDrawTheTextWhereverItShows_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("a pixel a point") << 1.0;
        QTest::newRow("two pixels a point") << 2.0;
    }
    void keptLinesDrawTheTextWhereverItShows()
    {
        QFETCH(qreal, ratio);
        GridTable table(3, 40);
        for (int r = 1; r < 40; ++r) {
            // Texts repeat after three rows, so rows 1, 4 and 7 show the same one and its kept
            // lines are needed at several places.
            table.setCell(0, r, QString::number(r % 3));
            for (const int c : { 1, 2 })
                table.setCell(c, r, u"Оплата по счёту № %1\r\nСумма 1 000,00"_s.arg(r % 3));
            table.setRowHeight(r, 32);
        }
        table.setColumnWidth(1, 120);
        table.setColumnWidth(2, 120);
        StringGrid grid;
        grid.resize(400, 200);
        // The function returns the text unchanged, so columns 1 and 2 hold the same text at the
        // same width and differ in how the grid lays them out.
        grid.setFormattedColumns({ 2 }, [](QStringView text) { return text.toString(); });
        grid.setTable(table);
        const auto shot = [&](qreal pixelRatio) {
            // The picture has ratio times the pixels but keeps the view's size in points, so the
            // same cells are drawn at either ratio. It is filled first because a new QImage holds
            // undefined pixels.
            QImage picture(grid.viewport()->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(pixelRatio);
            picture.fill(Qt::white);
            grid.viewport()->render(&picture);
            return picture;
        };
        // The first shot, at ratio 1, gets the lines kept. Selecting another row and scrolling
        // then makes the next shot use them in other colours, at other places and at the ratio
        // under test.
        grid.setCurrentRow(1);
        shot(1.0);
        grid.setCurrentRow(6);
        grid.verticalScrollBar()->setValue(2);
        const QImage kept = shot(ratio);
        grid.setItemDelegate(new QStyledItemDelegate(&grid));
        QCOMPARE(kept, shot(ratio));
    }

    // A text longer than all that is kept together is drawn all the same, at every paint.
    void drawsATextTooLongToKeep()
    {
        GridTable table(1, 2);
        // Sixteen characters repeated 5000 times make a text of 80,000 characters.
        table.setCell(0, 1, u"Оплата по счёту "_s.repeated(5000));
        table.setColumnWidth(0, 150);
        table.setRowHeight(1, 40);
        StringGrid grid;
        grid.resize(200, 100);
        grid.setTable(table);
        const QImage first = grid.viewport()->grab().toImage();
        // Both paints are taken before the delegate is replaced, so the second one also goes
        // through the grid's own drawing.
        const QImage again = grid.viewport()->grab().toImage();
        grid.setItemDelegate(new QStyledItemDelegate(&grid));
        QCOMPARE(first, grid.viewport()->grab().toImage());
        QCOMPARE(again, first);
    }

    void selectsWholeRows()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        grid.resize(400, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy rows(&grid, &StringGrid::currentRowChanged);
        QSignalSpy doubleClicks(&grid, &StringGrid::cellDoubleClicked);

        // Model row 1 is table row 2, the number the signal and currentRow report.
        const QRect cell = grid.visualRect(grid.model()->index(1, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.at(0).at(0).toInt(), 2);
        QCOMPARE(grid.currentRow(), 2);
        QCOMPARE(grid.currentColumn(), 1);

        const QRect below = grid.visualRect(grid.model()->index(2, 0));
        // Shift extends the selection from the clicked row 2 down to row 3 instead of moving it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, below.center());
        QCOMPARE(grid.selectionTop(), 2);
        QCOMPARE(grid.selectionBottom(), 3);

        // A plain click first brings the selection back to one row, so the double click starts
        // from there.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubleClicks.count(), 1);
        // The signal gives the column first and then the table row.
        QCOMPARE(doubleClicks.at(0), (QVariantList { 1, 2 }));
        QCOMPARE(grid.table(), sampleTable()); // not editable: a double click changes nothing
    }

    // A grid starts read-only and its cells lack the editable flag. Once editing is allowed,
    // setting model row 0 changes table row 1.
    void editingWritesIntoTheTable()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        QVERIFY(!grid.isEditable());
        QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
        grid.setEditable(true);
        QVERIFY(grid.model()->setData(grid.model()->index(0, 1), u"typed"_s));
        QCOMPARE(grid.table().cell(1, 1), u"typed"_s);
    }

    // Row 0 is the header and row 4 lies past the last row, 3, so neither can become current and
    // row 2 stays.
    void outOfRangeRowIsIgnored()
    {
        StringGrid grid;
        grid.setTable(sampleTable());
        grid.setCurrentRow(2);
        grid.setCurrentRow(0);
        grid.setCurrentRow(4);
        QCOMPARE(grid.currentRow(), 2);
    }
};

// The grid is a widget, so these tests need a full application object, unlike those of the table.
QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
