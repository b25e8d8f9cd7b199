// SPDX-License-Identifier: GPL-3.0-or-later
// Multi-line texts of print form and template files: lines between a begin and an end marker line.
#pragma once

#include <QString>

namespace platform {
class TextReader;
}

namespace printform {

struct TextMarkers {
    QString begin;
    QString end;
};

// Reads one line; when it is the begin marker, the lines up to the end marker make the text,
// joined by CR LF (empty lines before the first non-empty one are dropped); otherwise the text is
// empty and the line is used up. A file that ends before the end marker raises
// platform::RuntimeError("Read beyond end of file").
QString readMultiLineText(platform::TextReader &in, const TextMarkers &markers);

} // namespace printform
