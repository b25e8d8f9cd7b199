// SPDX-License-Identifier: GPL-3.0-or-later
// Pen style names and font style letters of print form files, and the font the model is given.
#pragma once

#include <QFlags>
#include <QFont>
#include <QString>

namespace printform {

enum class FontStyle : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// A font with its colour as a Windows colour number (0x00BBGGRR; negative: a system colour).
struct FontSetting {
    QFont font;
    qint32 color = 0;
};

// "PsSolid" 0, "psDash" 1, "psDot" 2, "psDashDot" 3, "psDashDotDot" 4, compared exactly; any
// other name 0.
quint8 PenStyleFromName(const QString &name);
// The name of a pen style as the form files write it; styles beyond 4 are written solid.
QString PenStyleName(quint8 style);
// "B", "I", "U", "S" for the styles present, in that order.
QString StyleToLetters(FontStyles style);
// Each of the letters B, I, U, S in either case anywhere in the text sets its style.
FontStyles StyleFromLetters(const QString &letters);

FontStyles fontStyles(const QFont &font);
void applyFontStyles(QFont &font, FontStyles style);

} // namespace printform
