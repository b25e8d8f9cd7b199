// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting and joining the multi-line texts of blocks for the numbered keys of the exchange file.
#pragma once

#include <QString>
#include <QStringList>

namespace bankexchange {

// The text's lines (CR LF, CR or LF end a line), at most count of them: the rest joins the last one
// with blanks. Empty lines are dropped.
QStringList splitLines(const QString &text, qsizetype count);
// The lines of a block's text as one line, joined with blanks.
QString oneLine(const QString &text);
// Lines back into a block's text, joined with CR LF; empty lines at the end dropped.
QString joinLines(const QStringList &lines);

} // namespace bankexchange
