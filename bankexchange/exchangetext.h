// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting and joining the multi-line texts of blocks for the numbered keys of the exchange file.
#pragma once

#include <QString>
#include <QStringList>
#include <QVarLengthArray>

namespace bankexchange {

// The lines of a text, views into it.
using TextLines = QVarLengthArray<QStringView, 8>;

// The text's lines (CR LF, CR or LF end a line), trimmed; empty lines are dropped.
TextLines textLines(QStringView text);
// The lines of a block's text as one line, joined with blanks.
QString oneLine(QStringView text);
// Lines back into a block's text, joined with CR LF; empty lines at the end dropped.
QString joinLines(const QStringList &lines);

} // namespace bankexchange
