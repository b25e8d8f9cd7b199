// SPDX-License-Identifier: GPL-3.0-or-later
// Reading print form files with the program's loader, and writing them back line for line.
#include "formfile.h"

#include "platform/setaside.h"
#include "platform/textfile.h"
#include "printform/formfilelayout.h"
#include "printform/printform.h"

#include <QFileInfo>

namespace designer {
namespace {

using printform::Tobects;

// Reads a form into objects that also carry details from the loader's layout, and turns such
// objects back into file lines. readFormFile() pairs each loaded object with its layout entry;
// formFileLines() writes the markers, header, count and objects, taking pen style names and
// property types from those details where they still apply. The raw lines are kept beside the
// objects, so an unchanged form can be written back as it was.
DesignObject designObject(const Tobects &object, const printform::ObjectLayout &layout)
{
    DesignObject d { object, layout.penStyleNames, layout.designerInteger, layout.trailer, {} };
    for (qsizetype p = 0; p < object.Props.size() && p < layout.propertyTypes.size(); ++p) {
        if (!d.propertyTypes.contains(object.Props.at(p).Name))
            d.propertyTypes.insert(object.Props.at(p).Name, layout.propertyTypes.at(p));
    }
    return d;
}

// A pen style keeps the name it was read with while that name still reads as the style.
QString penStyleName(const DesignObject &d, int side, quint8 style)
{
    // The list may be shorter than four; a side past its end, or a style edited since, gets the
    // name from PenStyleName().
    if (side < d.penStyleNames.size() && printform::PenStyleFromName(d.penStyleNames.at(side)) == style)
        return d.penStyleNames.at(side);
    return printform::PenStyleName(style);
}

// New properties are typed as the default form types them: numbers "Integer", the rest "String".
QString propertyType(const DesignObject &d, const printform::TVars &prop)
{
    if (const auto known = d.propertyTypes.constFind(prop.Name); known != d.propertyTypes.cend())
        return *known;
    bool number = false;
    // The flag is false for an empty or overflowing value too: 12 becomes Integer, while 12a and
    // 3000000000 become String.
    prop.Value.toInt(&number);
    return number ? QStringLiteral("Integer") : QStringLiteral("String");
}

void appendText(QStringList &lines, const FormFrame &frame, const QString &text)
{
    lines.append(frame.beginMarker);
    // split() gives at least one line, so an empty text still puts one blank line between the
    // markers.
    lines.append(text.split(QStringLiteral("\r\n")));
    lines.append(frame.endMarker);
}

void appendObject(QStringList &lines, const FormFrame &frame, const DesignObject &d)
{
    const Tobects &o = d.object;
    // The values follow one another without labels, so their order alone tells them apart; widths
    // and styles both run left, top, right, bottom.
    lines << o.Name << o.Kind;
    for (qint32 width : { o.LeftLine, o.TopLine, o.RightLine, o.BottomLine })
        lines << QString::number(width);
    const quint8 styles[] = { o.LeftLineStyle, o.TopLineStyle, o.RightLineStyle, o.BottomLineStyle };
    for (int side = 0; side < 4; ++side)
        lines << penStyleName(d, side, styles[side]);
    lines << d.designerInteger << QString::number(o.BackColor);
    for (qint32 value : { o.X, o.Y, o.Width, o.Height })
        lines << QString::number(value);
    lines << QString::number(o.Props.size());
    for (const printform::TVars &prop : o.Props) {
        lines << prop.Name << propertyType(d, prop);
        appendText(lines, frame, prop.Value);
    }
    lines << d.trailer;
    appendText(lines, frame, o.Text);
}

} // namespace

FormFile readFormFile(const QString &path)
{
    printform::PrintForm form;
    printform::FormFileLayout layout;
    // A form that fails to load is set aside before the designer's save can write over it.
    platform::readOrSetAside(path, QFileInfo(path).fileName(), [&] { form.LoadPrintForm(path, &layout); });
    FormFile file;
    file.frame = FormFrame { layout.markers.begin, layout.markers.end, layout.header };
    // The layout is read by the same index, so it must hold an entry for each object in the same
    // order.
    for (qsizetype i = 0; i < form.objects().size(); ++i)
        file.objects.append(designObject(form.objects().at(i), layout.objects.at(i)));
    // A second pass over the file keeps its raw lines, which FormDocument::save() uses when no
    // object changed.
    file.sourceLines = readFileLines(path);
    return file;
}

QStringList formFileLines(const FormFrame &frame, const DesignObjects &objects)
{
    QStringList lines { frame.beginMarker, frame.endMarker };
    lines << frame.header << QString::number(objects.size());
    for (const DesignObject &d : objects)
        appendObject(lines, frame, d);
    return lines;
}

QStringList readFileLines(const QString &path)
{
    platform::TextReader in(path);
    QStringList lines;
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

void writeFormFile(const QString &path, const QStringList &lines)
{
    platform::TextWriter out(path);
    for (const QString &line : lines)
        out.writeLine(line);
    // Comes after the last line; an exception on the way skips it.
    out.commit();
}

} // namespace designer
