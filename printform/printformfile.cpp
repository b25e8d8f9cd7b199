// Loading the print form file.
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

// Reads the entry's fields straight into the object, so that a failed load leaves what was read.
void readObject(TextReader &in, const TextMarkers &markers, Tobects &o)
{
    o.Name = in.readLine().left(kNameLength);
    o.Kind = in.readLine().left(kNameLength);
    for (qint32 *line : { &o.LeftLine, &o.TopLine, &o.RightLine, &o.BottomLine })
        *line = strToInt(in.readLine());
    for (quint8 *style : { &o.LeftLineStyle, &o.TopLineStyle, &o.RightLineStyle, &o.BottomLineStyle })
        *style = PenStyleFromName(in.readLine());
    in.readLine(); // an integer of the form designer
    o.BackColor = strToInt(in.readLine());
    for (qint32 *value : { &o.X, &o.Y, &o.Width, &o.Height })
        *value = strToInt(in.readLine());
    const int propertyCount = strToInt(in.readLine());
    // Entries past the end of the file would all be empty: a damaged count must not make millions.
    for (int p = 0; p < propertyCount && !in.atEnd(); ++p) {
        TVars &prop = o.Props.emplace_back();
        prop.Name = in.readLine().left(kPropertyNameLength);
        in.readLine(); // a line of the form designer
        prop.Value = readMultiLineText(in, markers);
    }
    in.readLine(); // two lines of the form designer
    in.readLine();
    o.Text = readMultiLineText(in, markers);
}

} // namespace

void PrintForm::LoadPrintForm(const QString &path)
{
    m_blocks.clear();
    TextReader in(path);
    TextMarkers markers;
    markers.begin = in.readLine();
    markers.end = in.readLine();
    // The header records belong to the form designer; only their integers are stepped over.
    const int headerCount = platform::readIntPrefix(in.readLine());
    for (int h = 0; h < headerCount; ++h) {
        for (int i = 0; i < kIntegersPerHeaderRecord; ++i)
            platform::readIntPrefix(in.readLine());
    }
    const int objectCount = strToInt(in.readLine());
    m_objects.clear();
    for (int i = 0; i < objectCount; ++i) {
        Tobects &o = m_objects.emplace_back();
        readObject(in, markers, o);
        const QString alias = GetProp(i, QStringLiteral("Psevdonim"));
        if (alias != kNoBlockAlias)
            m_blocks.append(Tar { i, o.Name, alias });
    }
}

} // namespace printform
