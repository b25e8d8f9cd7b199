// SPDX-License-Identifier: GPL-3.0-or-later
// Reading multi-line texts.
#include "multilinetext.h"

#include "platform/runtimeerror.h"
#include "platform/textfile.h"

namespace printform {

QString readMultiLineText(platform::TextReader &in, const TextMarkers &markers)
{
    // At the end of the file there is no begin marker, even when the marker is an empty line.
    if (in.atEnd() || in.readLine() != markers.begin)
        return {};
    QString text;
    while (!in.atEnd()) {
        const QStringView line = in.readLineView();
        if (line == markers.end)
            return text;
        if (!text.isEmpty())
            text.append(u"\r\n");
        text.append(line);
    }
    throw platform::RuntimeError(QStringLiteral("Read beyond end of file"));
}

} // namespace printform
