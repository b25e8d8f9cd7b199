// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the print form file.
#include "formfilelayout.h"
#include "multilinetext.h"
#include "printform.h"

#include "platform/convert.h"
#include "platform/textfile.h"

namespace printform {
namespace {

using platform::strToInt;
using platform::TextReader;

constexpr int kNameLength = 25;
constexpr int kPropertyNameLength = 255;
constexpr int kIntegersPerHeaderRecord = 5;
const QString kNoBlockAlias = QStringLiteral("<?\?\?>"); // "<???>", escaped so as not to be a trigraph

// Reads the entry's fields straight into the object, so that a failed load leaves what was read;
// the designer's lines go into layout.
void readObject(TextReader &in, const TextMarkers &markers, Tobects &o, ObjectLayout &layout)
{
    o.Name = in.readLine().left(kNameLength);
    o.Kind = in.readLine().left(kNameLength);
    for (qint32 *line : { &o.LeftLine, &o.TopLine, &o.RightLine, &o.BottomLine })
        *line = strToInt(in.readLine());
    for (quint8 *style : { &o.LeftLineStyle, &o.TopLineStyle, &o.RightLineStyle, &o.BottomLineStyle }) {
        layout.penStyleNames.append(in.readLine());
        *style = PenStyleFromName(layout.penStyleNames.last());
    }
    layout.designerInteger = in.readLine();
    o.BackColor = strToInt(in.readLine());
    for (qint32 *value : { &o.X, &o.Y, &o.Width, &o.Height })
        *value = strToInt(in.readLine());
    const int propertyCount = strToInt(in.readLine());
    // Entries past the end of the file would all be empty: a damaged count must not make millions.
    for (int p = 0; p < propertyCount && !in.atEnd(); ++p) {
        TVars &prop = o.Props.emplace_back();
        prop.Name = in.readLine().left(kPropertyNameLength);
        layout.propertyTypes.append(in.readLine());
        prop.Value = readMultiLineText(in, markers);
    }
    layout.trailer = QStringList { in.readLine(), in.readLine() };
    o.Text = readMultiLineText(in, markers);
}

} // namespace

void PrintForm::LoadPrintForm(const QString &path, FormFileLayout *layoutOut)
{
    m_blocks.clear();
    TextReader in(path);
    FormFileLayout layout;
    TextMarkers &markers = layout.markers;
    markers.begin = in.readLine();
    markers.end = in.readLine();
    // The header records belong to the form designer; only their integers are stepped over.
    layout.header.append(in.readLine());
    const int headerCount = platform::readIntPrefix(layout.header.last());
    for (int h = 0; h < headerCount; ++h) {
        for (int i = 0; i < kIntegersPerHeaderRecord; ++i) {
            layout.header.append(in.readLine());
            platform::readIntPrefix(layout.header.last());
        }
    }
    const int objectCount = strToInt(in.readLine());
    m_objects.clear();
    for (int i = 0; i < objectCount; ++i) {
        Tobects &o = m_objects.emplace_back();
        readObject(in, markers, o, layout.objects.emplace_back());
        const QString alias = GetProp(i, QStringLiteral("Psevdonim"));
        if (alias != kNoBlockAlias)
            m_blocks.append(Tar { i, o.Name, alias });
    }
    if (layoutOut)
        *layoutOut = std::move(layout);
}

} // namespace printform
