// SPDX-License-Identifier: GPL-3.0-or-later
// Default line operations of host objects, over their text with CR LF line ends.
#include "host.h"

#include "conversions.h"

using namespace Qt::StringLiterals;

namespace pascalscript {

// Gives a host object line operations when it supplies only its text: lines() splits text(), an
// edit changes that list, and setLines() joins it again and hands it to setText(). CR LF, a lone
// CR and a lone LF each end a line, and a final line end opens no further line, so "a", CR LF,
// "b", CR LF gives two lines. Nothing is cached, so an edit costs a full split and join.
QStringList HostObject::lines() const
{
    const QString all = text();
    QStringList result;
    qsizetype start = 0;
    for (qsizetype k = 0; k < all.size(); ++k) {
        if (all[k] == u'\r' || all[k] == u'\n') {
            result.append(all.sliced(start, k - start));
            if (all[k] == u'\r' && k + 1 < all.size() && all[k + 1] == u'\n')
                ++k;
            start = k + 1;
        }
    }
    if (start < all.size())
        result.append(all.sliced(start));
    return result;
}

void HostObject::setLines(const QStringList &lines)
{
    QString all;
    // The last line gets its line end too, which lines() does not count as another line.
    for (const QString &line : lines)
        all += line + u"\r\n"_s;
    setText(all);
}

int HostObject::lineCount() const
{
    return int(lines().size());
}

QString HostObject::line(int index) const
{
    return lines().at(index);
}

void HostObject::setLine(int index, const QString &text)
{
    QStringList all = lines();
    all[index] = text;
    setLines(all);
}

void HostObject::addLine(const QString &text)
{
    QStringList all = lines();
    all.append(text);
    setLines(all);
}

void HostObject::deleteLine(int index)
{
    QStringList all = lines();
    all.removeAt(index);
    setLines(all);
}

QString Host::floatToStr(double value) const
{
    return formatFloat(value, u'.');
}

std::optional<double> Host::strToFloat(QStringView text) const
{
    return parseFloat(text, u'.');
}

} // namespace pascalscript
