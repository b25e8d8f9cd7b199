// SPDX-License-Identifier: GPL-3.0-or-later
// The report: the register view as a table in a rich text document, and the style sheet of the report window.
#pragma once

#include "gridtable/gridtable.h"

#include <QString>
#include <QStringList>
#include <QTextCharFormat>

class QTextCursor;

namespace reports {

// A register cell's text as the report shows it: its first CR and its first LF removed, every
// other line break kept.
QString reportCellText(QStringView cell);

// The share of textWidth (pixels, 96 to an inch) each column of the view gets, in percent: the view's
// proportions, but a column never narrower than its longest word in "Normal text", nor than its
// longest line when that line is short (a number, a date, an amount), so that it does not wrap.
QList<double> reportColumnPercents(const gridtable::GridTable &view, int textWidth);

// Inserts at the cursor a table of the view's rows and columns, row 0 included: black rules and
// border one pixel wide, the columns sharing textWidth as reportColumnPercents says, each cell's
// text in "Normal text".
void insertReportTable(QTextCursor &cursor, const gridtable::GridTable &view, int textWidth);

// The text styles of the report window, by number: "Normal text", "Heading", "Subheading",
// "Keywords", "Jump 1", "Jump 2", "Font Style"; all in Arial.
QStringList textStyleNames();
QTextCharFormat textStyle(int number);
// The paragraph styles: "Paragraph Style" (left) and "Centered".
QStringList paragraphStyleNames();
Qt::Alignment paragraphStyle(int number);

} // namespace reports
