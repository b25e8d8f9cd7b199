// SPDX-License-Identifier: GPL-3.0-or-later
// Pen style names and font style letters.
#include "styles.h"

#include <array>

namespace printform {
namespace {

// Translates between the texts in form files and the program's pen and font styles. A pen style's
// number is its position in penStyleNames, and kLetters pairs each font style with its letter;
// reading and writing share these tables, so a change to one affects both directions. Unknown
// names, numbers and letters raise no error.
struct StyleLetter {
    FontStyle style;
    char16_t letter;
};

constexpr std::array<StyleLetter, 4> kLetters = { {
    { FontStyle::Bold, u'B' },
    { FontStyle::Italic, u'I' },
    { FontStyle::Underline, u'U' },
    { FontStyle::StrikeOut, u'S' },
} };

const std::array<QString, 5> &penStyleNames()
{
    // The order is the numbering, so a name inserted in the middle would renumber those after it.
    static const std::array<QString, 5> names = {
        QStringLiteral("PsSolid"),
        QStringLiteral("psDash"),
        QStringLiteral("psDot"),
        QStringLiteral("psDashDot"),
        QStringLiteral("psDashDotDot"),
    };
    return names;
}

} // namespace

quint8 PenStyleFromName(const QString &name)
{
    const std::array<QString, 5> &names = penStyleNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i])
            return quint8(i);
    }
    return 0;
}

QString PenStyleName(quint8 style)
{
    // The range test keeps at() from throwing: style 7 is written as "PsSolid" and reads back as
    // 0.
    return penStyleNames().at(style < penStyleNames().size() ? style : 0);
}

QString StyleToLetters(FontStyles style)
{
    QString letters;
    for (const StyleLetter &entry : kLetters) {
        if (style.testFlag(entry.style))
            letters += QChar(entry.letter);
    }
    return letters;
}

FontStyles StyleFromLetters(const QString &letters)
{
    FontStyles style;
    for (const StyleLetter &entry : kLetters) {
        // Order and other characters do not matter: "ib" gives bold and italic, and the "-1" of a
        // missing property gives no style.
        if (letters.contains(QChar(entry.letter), Qt::CaseInsensitive))
            style |= entry.style;
    }
    return style;
}

FontStyles fontStyles(const QFont &font)
{
    FontStyles style;
    style.setFlag(FontStyle::Bold, font.bold());
    style.setFlag(FontStyle::Italic, font.italic());
    style.setFlag(FontStyle::Underline, font.underline());
    style.setFlag(FontStyle::StrikeOut, font.strikeOut());
    return style;
}

void applyFontStyles(QFont &font, FontStyles style)
{
    // Each style is set on or off, so an underlined font given only Bold loses its underline.
    font.setBold(style.testFlag(FontStyle::Bold));
    font.setItalic(style.testFlag(FontStyle::Italic));
    font.setUnderline(style.testFlag(FontStyle::Underline));
    font.setStrikeOut(style.testFlag(FontStyle::StrikeOut));
}

} // namespace printform
