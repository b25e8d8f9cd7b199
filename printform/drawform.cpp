// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing form objects: text cells with their background, border lines and text box; tables; pictures.
#include "drawform.h"

#include "computedvalues.h"
#include "paymentqrblock.h"
#include "picture.h"
#include "printform.h"
#include "tablefit.h"
#include "textbox.h"

#include "platform/colors.h"
#include "platform/convert.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QPainter>

namespace printform::rendering {
namespace {

// DrawObject compares "Visible" with this text exactly, so a missing property, which GetProp
// reports as "-1", hides the object just as any other value does.
const QString kVisibleValue = QStringLiteral("Да");

// A missing property comes back from GetProp as "-1" and so reads as the number -1, which the
// callers rely on: "Parent" -1 means no parent, and "FontSize" -1 keeps the current size. Text
// that is no number throws and ends the drawing.
int number(const PrintForm &form, int i, const QString &name)
{
    return platform::strToInt(form.GetProp(i, name));
}

// Pen styles other than solid hold only for lines one pixel wide in the form, as with the Windows
// pens; the device width is that width scaled with the geometry.
QPen linePen(QPen pen, int formWidth, int deviceWidth, int style, QColor color)
{
    // The style is chosen by the form width, not the device width: a dashed line of 1 unit stays
    // dashed on a page of 210 mm and 4960 pixels, where it is 8 pixels wide, while a line of 2
    // units scaled by 0.5 to one pixel is solid.
    pen.setWidth(deviceWidth);
    pen.setStyle(formWidth == 1 ? platform::penStyleFromWindows(style) : Qt::SolidLine);
    pen.setColor(color);
    // A wide line ends round, so that two lines meeting in a corner close it.
    pen.setCapStyle(deviceWidth == 1 ? Qt::FlatCap : Qt::RoundCap);
    return pen;
}

// The right and bottom lines run along X + Width and Y + Height, one pixel past the last column
// and row that the background fills. The last line's pen stays on the surface.
void drawBorderLines(QPainter &surface, const PrintForm &form, int i, const GeometryScale &scale)
{
    const Tobects &o = form.objects().at(i);
    const QPoint topLeft(o.X, o.Y);
    const QPoint topRight(o.X + o.Width, o.Y);
    const QPoint bottomLeft(o.X, o.Y + o.Height);
    const QPoint bottomRight(o.X + o.Width, o.Y + o.Height);
    struct Line {
        qint32 width;
        qint32 deviceWidth;
        quint8 style;
        const char *colorProperty;
        QPoint from;
        QPoint to;
    };
    // A horizontal line has its thickness along y and a vertical one along x, so each takes the
    // scale of the axis it is drawn across: with factors 2 and 3, a top line of 1 unit is 3 pixels
    // thick and a left one 2. At a shared corner the later entry paints over the earlier.
    const Line lines[] = { { o.TopLine, scale.lineAcrossY(o.TopLine), o.TopLineStyle, "TGColor", topLeft,
                               topRight },
        { o.LeftLine, scale.lineAcrossX(o.LeftLine), o.LeftLineStyle, "LGColor", topLeft, bottomLeft },
        { o.RightLine, scale.lineAcrossX(o.RightLine), o.RightLineStyle, "WGColor", topRight, bottomRight },
        { o.BottomLine, scale.lineAcrossY(o.BottomLine), o.BottomLineStyle, "HGColor", bottomLeft,
            bottomRight } };
    for (const Line &line : lines) {
        // The check comes before the colour is read, so an absent line needs no valid colour
        // property.
        if (line.width <= 0)
            continue;
        const QColor color
            = platform::colorFromWindows(number(form, i, QString::fromLatin1(line.colorProperty)));
        surface.setPen(linePen(surface.pen(), line.width, line.deviceWidth, line.style, color));
        surface.drawLine(line.from, line.to);
    }
}

// Starts from the surface's font, which drawTextCell replaces without restoring; a cell without a
// positive size therefore inherits the size of the text cell drawn before it.
QFont cellFont(const PrintForm &form, int i, const QFont &current)
{
    QFont font = current;
    font.setFamily(form.GetProp(i, QStringLiteral("FontName")));
    // A size of 0 or less keeps the size the surface had.
    if (const int size = number(form, i, QStringLiteral("FontSize")); size > 0)
        font.setPointSize(size);
    applyFontStyles(font, StyleFromLetters(form.GetProp(i, QStringLiteral("FontStyle"))));
    return font;
}

void drawTextCell(QPainter &surface, PrintForm &form, int i, const DrawContext &context)
{
    // Only the offset is scaled, since the parent's position is already in device units: with a
    // factor of 2, "ParentX" 10 and a parent at 100 give 120. A parent that has a parent itself
    // must come earlier in object order, or its position is not yet resolved here.
    if (const int parent = number(form, i, QStringLiteral("Parent")); parent != -1) {
        platform::checkListIndex(parent, form.objects().size());
        const Tobects &p = form.objects().at(parent);
        Tobects &o = form.objects()[i];
        o.X = context.scale.x(number(form, i, QStringLiteral("ParentX"))) + p.X;
        o.Y = context.scale.y(number(form, i, QStringLiteral("ParentY"))) + p.Y;
    }
    surface.setFont(cellFont(form, i, surface.font()));
    const QColor textColor = platform::colorFromWindows(number(form, i, QStringLiteral("FontColor")));
    const Tobects &o = form.objects().at(i);

    QPen pen = surface.pen();
    // Without an outline the rectangle fills exactly Width by Height pixels, leaving the edges to
    // the border lines.
    pen.setStyle(Qt::NoPen);
    pen.setColor(Qt::white);
    surface.setPen(pen);
    surface.setBrush(platform::colorFromWindows(o.BackColor));
    surface.drawRect(QRect(o.X, o.Y, o.Width, o.Height));
    pen.setStyle(Qt::SolidLine);
    pen.setColor(Qt::black);
    surface.setPen(pen);

    drawBorderLines(surface, form, i, context.scale);

    const int h = number(form, i, QStringLiteral("POSX"));
    const int v = number(form, i, QStringLiteral("POSY"));
    // Taken from the surface again because drawBorderLines has set its own pens since the last
    // copy.
    pen = surface.pen();
    pen.setColor(textColor);
    surface.setPen(pen);
    // The indent keeps the text clear of a line on its left: form units, scaled with the geometry.
    const int indent = context.scale.x(qMax(0, number(form, i, QStringLiteral("OTSTYP"))));
    // The indent moves the start to the right and shortens the box by the same amount, so the
    // right edge of the text stays where it was.
    DrawTextBox(surface, o.Text, o.X + o.LeftLine + 2 + indent, o.Y + o.TopLine + 2,
        o.Width - o.RightLine - 2 - indent, o.Height - o.BottomLine - 2, h, v);
}

// The sum of the properties prefix[n] for n from 0 to last; a missing one counts -1. Linear in the
// number of properties, whatever last is.
qint64 sumOfIndexed(const PrintForm &form, int i, const QString &prefix, int last)
{
    // A missing count reads as -1 and ends here, leaving only the constant part of the table's
    // size.
    if (last < 0)
        return 0;
    qint64 sum = 0;
    qint64 found = 0;
    // Stopping at the first index above last relies on the values coming in ascending order of
    // index.
    for (auto [n, value] : indexedValues(form, i, prefix).asKeyValueRange()) {
        if (n > last)
            break;
        sum += value;
        ++found;
    }
    // The range includes both ends, so last = 3 means four entries: with 20 at 0, 1 and 3, the sum
    // is 60 - 1 = 59. In 64 bits, last + 1 cannot overflow.
    const qint64 missing = qint64(last) + 1 - found;
    return sum - missing;
}

qint32 clamped(qint64 value)
{
    return qint32(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void drawTable(QPainter &surface, PrintForm &form, int i, const DrawContext &context)
{
    {
        const Tobects &o = form.objects().at(i);
        // The frame covers its left and top edges and ends before its right and bottom ones.
        surface.drawRect(QRect(o.X, o.Y, o.Width - 1, o.Height - 1));
    }
    // Runs before the counts and sizes are read, because it is given the form to change; the
    // reference to the object above is confined to its own block for the same reason.
    fitTable(form, i, context.scale);
    const int rows = number(form, i, QStringLiteral("RowCount"));
    const int columns = number(form, i, QStringLiteral("ColCount"));
    // With "RowCount" 2 and heights of 20 at indices 0, 1 and 2, this is 30 + 60 = 90 form units,
    // stored as 180 at a factor of 2.
    const qint64 height = 30 + sumOfIndexed(form, i, QStringLiteral("RowHeight["), rows);
    const qint64 width = 5 + sumOfIndexed(form, i, QStringLiteral("ColWidth["), columns);
    Tobects &o = form.objects()[i];
    o.Height = context.scale.y(clamped(height));
    o.Width = context.scale.x(clamped(width));
    DrawTextBox(surface, o.Text, o.X, o.Y, o.Width, o.Y + 25, 1, 0);
}

QString picturePath(const QString &text, const QString &pictureDir)
{
    QString path = text;
    path.replace(u'\\', u'/');
    // With an empty pictureDir a relative path goes on to resolvePath as it is.
    if (QDir::isRelativePath(path) && !pictureDir.isEmpty())
        path = QDir(pictureDir).filePath(path);
    return platform::resolvePath(path);
}

void drawPicture(QPainter &surface, PrintForm &form, int i, const DrawContext &context)
{
    surface.setBrush(QBrush(Qt::white));
    Tobects &o = form.objects()[i];
    const QImage picture = loadPicture(picturePath(o.Text, context.pictureDir));
    surface.drawImage(QPoint(o.X, o.Y), picture);
    // The size is stored in the picture's own pixels, unscaled, as it was drawn; drawPaymentQr
    // later uses it to find the lowest edge.
    o.Width = picture.width();
    o.Height = picture.height();
}

} // namespace

void DrawForm(QPainter &surface, PrintForm &form, const DrawContext &context)
{
    if (context.host)
        EvaluateComputed(form, *context.host);
    for (int i = 0; i < form.objects().size(); ++i)
        DrawObject(surface, form, i, context);
    // Must follow the objects: drawing them settles the positions and heights the code is placed
    // below. On success the reason is set to an empty string.
    if (context.paymentQr) {
        const QString reason = drawPaymentQr(surface, form, context.scale);
        if (context.paymentQrReason)
            *context.paymentQrReason = reason;
    }
}

void DrawObject(QPainter &surface, PrintForm &form, int i, const DrawContext &context)
{
    platform::checkListIndex(i, form.objects().size());
    QPen pen = surface.pen();
    pen.setColor(Qt::black);
    surface.setPen(pen);
    // A hidden object returns before its parent is resolved, so it keeps its stored position, and
    // its children are placed from that.
    if (form.GetProp(i, QStringLiteral("Visible")) != kVisibleValue)
        return;
    const QString &kind = form.objects().at(i).Kind;
    if (kind == u"Tab")
        drawTable(surface, form, i, context);
    else if (kind == u"TImage")
        drawPicture(surface, form, i, context);
    else if (kind == u"Tmemo" || kind == u"Tlabel")
        drawTextCell(surface, form, i, context);
}

} // namespace printform::rendering
