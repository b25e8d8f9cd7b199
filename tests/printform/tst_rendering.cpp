// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing print forms: text cells, their lines and text box, tables, pictures, page and factor scaling.
#include "platform/locale.h"
#include "platform/pdfprinter.h"
#include "platform/recordingprinter.h"
#include "printform/drawform.h"
#include "printform/geometryscale.h"
#include "printform/picture.h"
#include "printform/printform.h"
#include "printform/printing.h"
#include "printform/scripthost.h"
#include "printform/textbox.h"
#include "tests/errorof.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <limits>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

using namespace Qt::StringLiterals;
using namespace printform;

// Draws forms built in memory onto white images or a recording printer, then checks the pixels and
// the values that drawing wrote back into the form. The helpers make cells, tables and table
// cells, formOf puts them in a list whose order matters because a cell names its parent by index,
// and inked finds what was painted. Scaling and table fitting change the objects themselves, so a
// form that has been drawn no longer has its original geometry. The declaration here lets
// GeometryScale be a column of test data.
Q_DECLARE_METATYPE(printform::GeometryScale)
namespace rendering = printform::rendering;
using rendering::breakLines;
using rendering::DrawContext;
using rendering::DrawForm;
using rendering::DrawTextBox;
using rendering::readMargins;
using rendering::ScaleAndDraw;

namespace {

// Opaque white: a pixel of an RGB32 image is returned with its alpha at 0xff, so the comparison
// needs that byte as well.
constexpr QRgb kWhite = 0xffffffff;

QImage whiteImage(int width = 400, int height = 300)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined content, so it must be filled before anything is judged by
    // colour.
    image.fill(Qt::white);
    return image;
}

// A visible text cell with the given geometry and properties (Parent -1, black lines, Arial 10).
Tobects textCell(int x, int y, int width, int height, const QList<TVars> &extra = {})
{
    Tobects o;
    o.Name = u"Cell"_s;
    o.Kind = u"Tlabel"_s;
    o.BackColor = 0xffffff;
    o.X = x;
    o.Y = y;
    o.Width = width;
    o.Height = height;
    // A property that is missing reads as "-1", which differs from "0", so the usual ones are all
    // given here.
    o.Props = { { u"Visible"_s, u"Да"_s }, { u"Parent"_s, u"-1"_s }, { u"ParentX"_s, u"0"_s },
        { u"ParentY"_s, u"0"_s }, { u"FontName"_s, u"Arial"_s }, { u"FontSize"_s, u"10"_s },
        { u"FontStyle"_s, QString() }, { u"FontColor"_s, u"0"_s }, { u"POSX"_s, u"0"_s },
        { u"POSY"_s, u"0"_s }, { u"TGColor"_s, u"0"_s }, { u"LGColor"_s, u"0"_s }, { u"WGColor"_s, u"0"_s },
        { u"HGColor"_s, u"0"_s } };
    // Added last, and GetProp takes the last property of a name, so an extra one overrides a
    // default.
    o.Props += extra;
    return o;
}

// A table at (x, y), two columns and one row, sized by its properties.
Tobects table(int x, int y, const QList<TVars> &sizes)
{
    // The size of 1 by 1 has no effect on the tests: drawing works out the table's size from its
    // columns and rows.
    Tobects o
        = textCell(x, y, 1, 1, QList<TVars> { { u"ColCount"_s, u"2"_s }, { u"RowCount"_s, u"1"_s } } + sizes);
    o.Kind = u"Tab"_s;
    return o;
}

// A cell of the table that is object 0, parentX form units from its left edge.
Tobects tableCell(int parentX, int width, int height)
{
    Tobects o = textCell(0, 0, width, height);
    for (TVars &prop : o.Props) {
        // The parent is an index into the form's objects, so the table has to come first in the
        // list passed to formOf.
        if (prop.Name == u"Parent")
            prop.Value = u"0"_s;
        else if (prop.Name == u"ParentX")
            prop.Value = QString::number(parentX);
    }
    return o;
}

// A script host that counts its runs; scripts see every global as nil.
class CountingHost : public ScriptHost {
public:
    CountingHost() : ScriptHost(m_locale) { }
    void showMessage(const QString &) override { }
    QString readln(const QString &) override { return QString(); }

    int runs = 0;

protected:
    pascalscript::HostObject &messagePane() override { return m_pane; }
    pascalscript::HostObject *globalObject(pascalscript::GlobalObject) override { return nullptr; }

private:
    class Pane : public pascalscript::HostObject {
    public:
        explicit Pane(int &runs) : m_runs(runs) { }
        void addLine(const QString &) override { }
        // Clearing the pane is what counts as a run; the count is right only as long as a run
        // clears it once.
        void clearLines() override { ++m_runs; }

    private:
        int &m_runs;
    };
    platform::Locale m_locale;
    // Declared after the counter it refers to, so that the counter exists when the pane is built.
    Pane m_pane { runs };
};

// The objects are set directly and no file is loaded, so only what works on objects can be tested
// with such a form.
PrintForm formOf(const QList<Tobects> &objects)
{
    PrintForm form;
    form.objects() = objects;
    return form;
}

// The smallest rectangle holding every pixel that is not white; null when there is none.
QRect inked(const QImage &image)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel, so the first
    // one found needs no special case.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The form is not const because drawing may change its geometry and texts. Some tests ignore the
// returned image and look only at the form.
QImage drawn(PrintForm &form, const DrawContext &context = {}, QImage image = whiteImage())
{
    QPainter painter(&image);
    DrawForm(painter, form, context);
    // Painting has to be finished before the image is handed on.
    painter.end();
    return image;
}

// Measured for the image's own resolution, so that it agrees with what a painter on the image
// uses.
int lineHeight(const QImage &image, const QFont &font)
{
    return QFontMetrics(font, &image).height();
}

} // namespace

class TestRendering : public QObject {
    Q_OBJECT

private slots:
    void invisibleObjectsLeaveNoTrace_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::newRow("no") << u"Нет"_s;
        QTest::newRow("lower case") << u"да"_s;
        // A null string makes the test leave the property out altogether.
        QTest::newRow("missing") << QString();
    }
    void invisibleObjectsLeaveNoTrace()
    {
        QFETCH(QString, visible);
        Tobects o = textCell(10, 10, 200, 100);
        o.BackColor = 0x0000ff;
        o.TopLine = o.LeftLine = 3;
        o.Text = u"Текст"_s;
        // The default "Visible" goes first, so that the case of a missing property is really
        // tested and there is never a second one.
        o.Props.removeIf([](const TVars &p) { return p.Name == u"Visible"; });
        if (!visible.isNull())
            o.Props.append({ u"Visible"_s, visible });
        Tobects table = o;
        table.Kind = u"Tab"_s;
        PrintForm form = formOf({ o, table });
        QVERIFY(inked(drawn(form)).isNull());
    }

    void textBoxOffsets_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("spare"); // the box's height above the text's
        QTest::addColumn<int>("offset");
        // The offset runs from the top of the box to the text. Centring takes half the spare
        // height less one: 60 gives 30 - 1 = 29, and 61 is halved to 30 and gives 29 again.
        QTest::newRow("middle") << 1 << 60 << 29;
        QTest::newRow("middle, odd spare") << 1 << 61 << 29;
        QTest::newRow("top") << 0 << 60 << -1;
        // At the bottom the text stops three pixels short of the full spare height: 60 - 3 = 57.
        QTest::newRow("bottom") << 2 << 60 << 57;
        QTest::newRow("other") << 5 << 60 << 0;
        // With no spare height, or too little, the text starts at 1 whatever alignment is asked
        // for, so its beginning stays visible.
        QTest::newRow("exactly full") << 1 << 0 << 1;
        QTest::newRow("overfull, bottom") << 2 << -30 << 1;
    }
    void textBoxOffsets()
    {
        QFETCH(int, v);
        QFETCH(int, spare);
        QFETCH(int, offset);
        QImage image = whiteImage();
        QPainter painter(&image);
        painter.setFont(QFont(u"Arial"_s, 10));
        // The text has two lines, so its height is twice the line height and the box differs from
        // it by exactly the spare.
        const int s = 2 * lineHeight(image, painter.font());
        QCOMPARE(DrawTextBox(painter, u"один\r\nдва"_s, 10, 10, 300, s + spare, 0, v), offset);
    }

    void textBoxIsCentredAndClipped()
    {
        QImage image = whiteImage();
        QPainter painter(&image);
        painter.setFont(QFont(u"Arial"_s, 10));
        const int line = lineHeight(image, painter.font());
        // Six words on six lines in a box two lines high: the text starts one pixel below the top and
        // nothing shows outside the box.
        const QRect box(50, 40, 60, 2 * line);
        QCOMPARE(DrawTextBox(painter, u"ширина ширина ширина ширина ширина ширина"_s, box.x(), box.y(),
                     box.width(), box.height(), 1, 1),
            1);
        painter.end();
        const QRect ink = inked(image);
        // The first row of the box is left out because the text starts one pixel down.
        QVERIFY(box.adjusted(0, 1, 0, 0).contains(ink));
        QVERIFY2(qAbs(ink.center().x() - box.center().x()) <= 2, "centred");
        // Ink must reach into the second line, so that a box showing only the first would fail.
        QVERIFY(ink.bottom() > box.bottom() - line);
    }

    void textBoxBreaksAtWords()
    {
        const QImage image = whiteImage();
        const QFont font(u"Arial"_s, 10);
        // Just wide enough for the first two words. The space after them stays at the end of the
        // line, yet does not push the second word down.
        const int width = QFontMetrics(font, &image).horizontalAdvance(u"платеж по"_s) + 2;
        QCOMPARE(breakLines(u"платеж по счету\r\n\r\nНДС"_s, width, font, &image),
            (QStringList { u"платеж по "_s, u"счету"_s, QString(), u"НДС"_s }));
        // An empty text has no lines at all, and a break at the very end adds none, while an empty
        // line in the middle is kept.
        QCOMPARE(breakLines(QString(), width, font, &image), QStringList());
        QCOMPARE(breakLines(u"строка\r\n"_s, width, font, &image), QStringList { u"строка"_s });
    }

    void linesAndTextRectangle()
    {
        // Left line 0, top line 2: the text rectangle starts at (X + 2, Y + 4); the right line of
        // width 0 and the bottom line of width -1 are not drawn but still narrow the rectangle.
        Tobects o = textCell(20, 30, 200, 80);
        o.TopLine = 2;
        o.RightLine = 0;
        o.BottomLine = -1;
        // A full block fills its character cell, so the edges of its ink show where the text
        // rectangle begins.
        o.Text = u"█"_s;
        PrintForm form = formOf({ o });
        const QImage image = drawn(form);
        for (int x = 20; x < 220; ++x)
            QVERIFY(image.pixel(x, 30) != kWhite);
        for (int y = 35; y <= 110; ++y) {
            // Column 220 is X + Width, where the right line would be; column 19 is just outside
            // the left edge.
            QCOMPARE(image.pixel(220, y), kWhite);
            QCOMPARE(image.pixel(19, y), kWhite);
        }
        // The middle of row 110, which is Y + Height, where the bottom line would be.
        QCOMPARE(image.pixel(20 + 110, 110), kWhite);
#ifdef Q_OS_WIN
        QSKIP("Under Wine, where the Windows build is tested, the text metrics put the block's ink a few "
              "pixels lower");
#endif
        // The top line takes rows 30 and 31, so the search starts at row 32 and the result is
        // moved back to the coordinates of the whole image.
        const QRect ink = inked(image.copy(0, 32, 400, 268)).translated(0, 32);
        QCOMPARE(ink.left(), 22);
        // Top-aligned: one pixel above the rectangle's top.
        QCOMPARE(ink.top(), 33);
    }

    void lineThickness_data()
    {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("rows");
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("0") << 0 << 0;
    }
    void lineThickness()
    {
        QFETCH(int, thickness);
        QFETCH(int, rows);
        Tobects o = textCell(20, 30, 200, 80);
        o.TopLine = 1;
        Tobects absent = textCell(20, 150, 200, 80);
        // A width of 0 marks a line that is absent, and setting the thickness must not bring it to
        // life.
        absent.TopLine = 0;
        PrintForm form = formOf({ o, absent });
        form.SetLineWidths(thickness);
        const QImage image = drawn(form);
        int black = 0;
        // A comparison adds 0 or 1, so this counts the black rows in one column around Y = 30.
        for (int y = 20; y < 40; ++y)
            black += image.pixel(100, y) == 0xff000000;
        QCOMPARE(black, rows);
        QVERIFY(inked(image.copy(0, 140, 400, 160)).isNull());
    }

    void lineThicknessScalesWithTheGeometry_data()
    {
        QTest::addColumn<GeometryScale>("scale");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("deviceWidth");
        // 1200 dpi: 15.75 pixels to a form unit.
        const GeometryScale page = GeometryScale::toPage(QSize(210, 297), QSize(9921, 14031));
        QTest::newRow("1 at 1200 dpi") << page << 1 << 16;
        QTest::newRow("3 at 1200 dpi") << page << 3 << 47;
        QTest::newRow("1 in the preview") << GeometryScale::byFactors(1.52, 1.52) << 1 << 2;
        // 0.2 would round to nothing and the line would vanish, so a line that is present keeps at
        // least one pixel.
        QTest::newRow("never below a pixel") << GeometryScale::byFactors(0.2, 0.2) << 1 << 1;
        QTest::newRow("0 stays absent") << page << 0 << 0;
    }
    void lineThicknessScalesWithTheGeometry()
    {
        QFETCH(GeometryScale, scale);
        QFETCH(int, thickness);
        QFETCH(int, deviceWidth);
        QCOMPARE(scale.lineAcrossX(thickness), deviceWidth);
        QCOMPARE(scale.lineAcrossY(thickness), deviceWidth);
        // Every line of a form drawn by factors is as wide as the others.
        if (thickness == 0)
            return;
        Tobects o = textCell(20, 30, 200, 80);
        o.TopLine = o.BottomLine = thickness;
        PrintForm form = formOf({ o });
        QImage image = whiteImage();
        QPainter painter(&image);
        // The drawing uses 1.52 whatever scale the row tests; the row only supplies the thickness.
        rendering::ScaleAndDraw(painter, form, {}, 1.52, 1.52);
        painter.end();
        const auto rowsAt = [&image](int from, int to) {
            int black = 0;
            for (int y = from; y < to; ++y)
                black += image.pixel(150, y) == 0xff000000;
            return black;
        };
        // The top line starts at 30 * 1.52, about row 46, and the bottom one at 110 * 1.52, about
        // row 167, so each window holds one line with room to spare.
        QCOMPARE(rowsAt(35, 55), rowsAt(160, 180));
        QCOMPARE(rowsAt(35, 55), GeometryScale::byFactors(1.52, 1.52).lineAcrossY(thickness));
    }

    // A text in a box one line high is drawn smaller rather than cut; a box of several lines wraps.
    void singleLineTextsShrinkToFit()
    {
        // Twenty digits without a space: there is no word boundary at which the text could be
        // broken.
        const QString uin = u"18810177220001234567"_s;
        const QFont font(u"Times New Roman"_s, 9);
        const auto inkOf = [&](int width, int lines) {
            QImage image = whiteImage();
            QPainter painter(&image);
            painter.setFont(font);
            DrawTextBox(painter, uin, 10, 10, width, lines * lineHeight(image, font), 0, 1);
            return inked(image);
        };
        // A box of 380 pixels leaves the text at its full size, which the other two measurements
        // are compared with.
        const QRect whole = inkOf(380, 1);
        const int half = whole.width() / 2;
        const QRect shrunk = inkOf(half, 1);
        QVERIFY(shrunk.left() >= 10 && shrunk.right() < 10 + half);
        // The whole text at about half the size: half as high, and not smaller than it must be.
        QVERIFY2(shrunk.height() < whole.height() * 3 / 4, qPrintable(u"%1 high"_s.arg(shrunk.height())));
#ifdef Q_OS_WIN
        QSKIP("Under Wine, where the Windows build is tested, the widths of a small face are not those of "
              "the face scaled down");
#endif
        // Guards against shrinking too far: the text has to use at least four fifths of the box.
        QVERIFY(shrunk.width() > half * 4 / 5);
        // A box of several lines keeps the size.
        QCOMPARE(inkOf(half, 4).height(), whole.height());
    }

    void parentsAndTablesScaleWithTheGeometry()
    {
        const Tobects frame = table(10, 20,
            { { u"ColWidth[0]"_s, u"10"_s }, { u"ColWidth[1]"_s, u"30"_s }, { u"ColWidth[2]"_s, u"40"_s },
                { u"RowHeight[0]"_s, u"20"_s } });
        PrintForm form = formOf({ frame, tableCell(10, 30, 20) });
        QImage image = whiteImage();
        QPainter painter(&image);
        ScaleAndDraw(painter, form, {}, 2, 2);
        painter.end();
        // The row heights 0 and 1 (missing: -1) give 30 + 20 - 1; the column widths 0 to 2 give 5 + 80.
        QCOMPARE(form.objects().at(0).Height, 98);
        QCOMPARE(form.objects().at(0).Width, 170);
        // The table's X of 10 and the cell's distance of 10 from it are both doubled; the cell's
        // own X of 0 plays no part.
        QCOMPARE(form.objects().at(1).X, 20 + 20);
        QCOMPARE(form.objects().at(1).Y, 40);
    }

    void tableColumnsFitTheirCells()
    {
        const Tobects frame = table(0, 0,
            { { u"ColWidth[1]"_s, u"30"_s }, { u"ColWidth[2]"_s, u"40"_s }, { u"RowHeight[0]"_s, u"20"_s } });
        // Column 0 is missing (-1), so column 1 spans -1 to 29 and column 2 from 29 to 69.
        PrintForm form = formOf({ frame, tableCell(0, 50, 25), tableCell(29, 40, 20) });
        // Only the effect on the form matters here: drawing writes the fitted sizes back into the
        // properties and objects.
        drawn(form);
        // The first cell lies in column 1 and is 50 wide, so the column grows from 30 to 50.
        QCOMPARE(form.GetProp(0, u"ColWidth[1]"_s), u"50"_s);
        QCOMPARE(form.GetProp(0, u"RowHeight[0]"_s), u"25"_s);
        // Column 1 grew by 20, so the cell that began at 29 moves to 49 and does not overlap its
        // neighbour.
        QCOMPARE(form.objects().at(2).X, 49);
        // The tallest cell sets the row height to 25, and the cell that was 20 high is stretched
        // to match.
        QCOMPARE(form.objects().at(1).Height, 25);
        QCOMPARE(form.objects().at(2).Height, 25);
    }

    void geometryScales_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("scaled");
        // Halves go to the even neighbour: 4.5 becomes 4 but 7.5 becomes 8, and the sign makes no
        // difference.
        QTest::newRow("4.5 to even") << 1.5 << 3 << 4;
        QTest::newRow("7.5 to even") << 1.5 << 5 << 8;
        QTest::newRow("-4.5 to even") << 1.5 << -3 << -4;
        QTest::newRow("1.52") << 1.52 << 100 << 152;
        // 2.25e9 lies beyond a 32-bit coordinate: held at the bound, not wrapped to a negative one.
        QTest::newRow("beyond the range") << 1.5 << 1500000000 << std::numeric_limits<int>::max();
        QTest::newRow("beyond the range, negative") << 1.5 << -1500000000 << std::numeric_limits<int>::min();
    }
    void geometryScales()
    {
        QFETCH(double, factor);
        QFETCH(int, value);
        QFETCH(int, scaled);
        QCOMPARE(GeometryScale::byFactors(factor, factor).x(value), scaled);
        const GeometryScale page = GeometryScale::toPage(QSize(200, 280), QSize(4800, 6720));
        // 4800 pixels on 200 mm are 24 to the millimetre; 120 units are 40 mm, so 40 * 24 = 960.
        QCOMPARE(page.x(120), 960);
        // Not -40, as eight pixels to a unit would give: the result fits -5 / 3 cut towards zero
        // to -1 whole millimetre, times 24.
        QCOMPARE(page.x(-5), -24);
        const GeometryScale dense = GeometryScale::toPage(QSize(1, 1), QSize(1000000, 1000000));
        // At a million pixels to the millimetre the product is far outside an int and has to stop
        // at the bound.
        QCOMPARE(dense.x(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
        // An empty page size is reported as an error instead of giving an infinite scale.
        QCOMPARE(errorOf([] { GeometryScale::toPage(QSize(0, 1), QSize(1, 1)); }), u"Division by zero"_s);
    }

    void printFormScalesOnceAndPrintsOneJobPerCopy()
    {
        platform::RecordingPrinter printer;
        printer.setPrintableArea(QSizeF(200, 280), QSize(4800, 6720));
        // The printer's own copy count must not multiply the two copies asked for below: two jobs
        // of one copy each are expected, not four sheets.
        printer.setCopies(2);
        Tobects o = textCell(90, 60, 30, 30);
        o.Text = u"A"_s;
        PrintForm form = formOf({ o });
        rendering::PrintForm(printer, form, {}, readMargins(u"30"_s, u"0"_s), 2, u"N 1"_s);
        // The margin of 30 is added before scaling: (90 + 30) * 8 = 960. Scaling again for the
        // second copy would give eight times that.
        QCOMPARE(form.objects().at(0).X, 960);
        QCOMPARE(form.objects().at(0).Width, 240);
        QCOMPARE(form.objects().at(0).Y, 480);
        QCOMPARE(printer.jobs().size(), 2);
        for (const platform::RecordingPrinter::Job &job : printer.jobs()) {
            QCOMPARE(job.copies, 1);
            QCOMPARE(job.pages.size(), 1);
            QCOMPARE(job.title, u"N 1"_s);
            QVERIFY(!inked(job.pages.at(0).copy(960, 480, 240, 240)).isNull());
        }
    }

    void everyCopyEvaluatesTheComputedValues()
    {
        platform::RecordingPrinter printer;
        Tobects sum = textCell(0, 0, 300, 60);
        sum.Name = u"Sum"_s;
        // The value of this expression becomes the cell's text while the form is drawn.
        sum.Props.append({ u"function"_s, u"2 + 3"_s });
        PrintForm form = formOf({ sum });
        CountingHost host;
        rendering::PrintForm(printer, form, { &host, QString(), {} }, {}, 3);
        QCOMPARE(printer.jobs().size(), 3);
        // The script runs anew for each copy, so a value that changes between copies would be
        // printed up to date.
        QCOMPARE(host.runs, 3);
        QCOMPARE(form.objects().at(0).Text, u"5"_s);
    }

    void aMarginThatIsNoNumberStopsEverything()
    {
        // Margins are read as whole numbers while the arguments of PrintForm are being made, so a
        // bad one throws before a job begins.
        QCOMPARE(errorOf([] { readMargins(u"1,5"_s, u"0"_s); }), u"'1,5' is not a valid integer value"_s);
    }

    void aFailingPictureAbortsTheJob()
    {
        platform::RecordingPrinter printer;
        Tobects picture = textCell(0, 0, 10, 10);
        picture.Kind = u"TImage"_s;
        picture.Text = u"missing.bmp"_s;
        QTemporaryDir dir;
        // The picture comes second, so the error strikes after the first object, in the middle of
        // an open job.
        PrintForm form = formOf({ textCell(0, 0, 10, 10), picture });
        const QString error = errorOf([&] {
            rendering::PrintForm(printer, form, { nullptr, dir.path(), {} }, {}, 2);
        });
        QCOMPARE(error, u"Cannot open file \"%1\""_s.arg(dir.filePath(u"missing.bmp"_s)));
        QCOMPARE(printer.jobs().size(), 0);
        // One aborted job for two copies: the error leaves the copy loop, and the second copy is
        // not begun.
        QCOMPARE(printer.abortedJobs(), 1);
        QVERIFY(!printer.printing());
    }

    void aFailedPdfLeavesTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"N 1.pdf"_s);
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Known content at the target path, to tell an untouched file from one that was emptied or
        // replaced.
        earlier.write("earlier");
        earlier.close();
        Tobects picture = textCell(0, 0, 10, 10);
        picture.Kind = u"TImage"_s;
        picture.Text = u"logo.gif"_s;
        PrintForm form = formOf({ picture });
        platform::PdfPrinter pdf(path);
        pdf.beginJob();
        // DrawOnPage only passes the error on; ending or aborting the job is left to the caller
        // that began it.
        QCOMPARE(errorOf([&] { rendering::DrawOnPage(pdf, form, {}, {}); }),
            u"Unknown picture file extension (.gif)"_s);
        pdf.abortJob();
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        // The single name also shows that no partly written file stays behind in the directory.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"N 1.pdf"_s });
    }

    void picturesOfEveryKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("error");
        // The capital letters check that the extension is compared without case, the Cyrillic that
        // such a path can be opened.
        QTest::newRow("jpeg") << u"Печать.JPG"_s << QByteArray("jpeg") << QString();
        QTest::newRow("bitmap") << u"logo.bmp"_s << QByteArray("bmp") << QString();
        // The extension chooses the decoder, not the content, so bitmap bytes under this name fail
        // as a JPEG.
        QTest::newRow("broken jpeg") << u"bad.jpeg"_s << QByteArray("bmp") << u"JPEG error #53"_s;
        QTest::newRow("broken icon") << u"bad.ico"_s << QByteArray("bmp") << u"Icon image is not valid"_s;
        QTest::newRow("metafile") << u"logo.wmf"_s << QByteArray("bmp")
                                  << u"Metafile pictures cannot be drawn (.wmf)"_s;
        QTest::newRow("unknown") << u"logo.gif"_s << QByteArray("bmp")
                                 << u"Unknown picture file extension (.gif)"_s;
    }
    void picturesOfEveryKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QImage source(40, 30, QImage::Format_RGB32);
        source.fill(QColor(200, 0, 0));
        // The format is given apart from the name, which is how the broken files get content that
        // does not match their extension.
        QVERIFY(source.save(dir.filePath(name), format.constData()));
        // The cell is 1 by 1 on purpose: drawing gives it the size of the picture, 40 by 30.
        Tobects picture = textCell(15, 25, 1, 1);
        picture.Kind = u"TImage"_s;
        picture.Text = name;
        PrintForm form = formOf({ picture });
        QImage image = whiteImage();
        // When drawing throws, nothing is assigned and the image stays white.
        const QString raised = errorOf([&] { image = drawn(form, { nullptr, dir.path(), {} }); });
        QCOMPARE(raised, error);
        if (!error.isEmpty())
            return;
        QCOMPARE(inked(image), QRect(15, 25, 40, 30));
        // JPEG is lossy, so the colour is compared within a tolerance.
        QVERIFY(qAbs(qRed(image.pixel(30, 40)) - 200) < 8);
        QCOMPARE(form.objects().at(0).Width, 40);
        QCOMPARE(form.objects().at(0).Height, 30);
    }

    void grayJpegAndBrokenStreams()
    {
        // A grey JPEG comes out as RGB; bytes that are no JPEG stream give libjpeg's error code.
        QImage source(16, 8, QImage::Format_Grayscale8);
        source.fill(128);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&buffer, "jpeg"));
        const QImage decoded = decodeJpeg(bytes);
        QCOMPARE(decoded.size(), QSize(16, 8));
        QVERIFY(qAbs(qGreen(decoded.pixel(3, 3)) - 128) < 4);
        QCOMPARE(errorOf([] { decodeJpeg(QByteArray("not a jpeg")); }), u"JPEG error #53"_s);
        // A header that claims 65000 by 65000 pixels is refused before anything that size is made.
        QByteArray huge = bytes;
        // The two bytes sought begin the baseline frame header. Five bytes on, past the marker,
        // the length and the precision, stand the height and width in two bytes each; 0xfde8 is
        // 65000.
        huge.replace(huge.indexOf("\xff\xc0") + 5, 4, QByteArray("\xfd\xe8\xfd\xe8", 4));
        // The code comes from libjpeg's header rather than being written as a number, since its
        // value depends on the library's list of messages.
        QCOMPARE(errorOf([&] { decodeJpeg(huge); }), u"JPEG error #%1"_s.arg(int(JERR_IMAGE_TOO_BIG)));
    }
};

// Needs a GUI application, because the tests paint text and measure fonts.
QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
