// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest ASCII characters of the typographic signs that code pages 866 and 1251 may lack.
#include "codepagefit.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"

namespace bankexchange {

namespace {

struct Substitute {
    char16_t character;
    QStringView ascii;
};

constexpr Substitute substitutes[] = {
    { u'«', u"\"" },
    { u'»', u"\"" },
    { u'„', u"\"" },
    { u'“', u"\"" },
    { u'”', u"\"" },
    { u'‟', u"\"" },
    { u'″', u"\"" },
    { u'‘', u"'" },
    { u'’', u"'" },
    { u'‚', u"'" },
    { u'‛', u"'" },
    { u'′', u"'" },
    { u'—', u"-" },
    { u'–', u"-" },
    { u'‒', u"-" },
    { u'―', u"-" },
    { u'−', u"-" },
    { u'‐', u"-" },
    { u'‑', u"-" },
    { u'№', u"N" },
    { u'…', u"..." },
    { u'•', u"*" },
    { u'\u00A0', u" " },
    { u'\u202F', u" " },
    { u'\u2009', u" " },
    { u'₽', u"руб." },
    { u'€', u"EUR" },
};

bool canEncode(QChar c, Encoding encoding)
{
    return encoding == Encoding::Dos ? platform::cp866::canEncode(c) : platform::cp1251::canEncode(c);
}

QStringView substituteOf(QChar c)
{
    for (const Substitute &s : substitutes) {
        if (s.character == c.unicode())
            return s.ascii;
    }
    return u"?";
}

} // namespace

bool fitToCodePage(QString &text, Encoding encoding)
{
    qsizetype first = 0;
    while (first < text.size() && (text.at(first).unicode() < 0x80 || canEncode(text.at(first), encoding)))
        ++first;
    if (first == text.size())
        return false;
    QString fitted = text.first(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80 || canEncode(c, encoding)) {
            fitted += c;
            continue;
        }
        fitted += substituteOf(c);
        // A character beyond the basic plane is one '?', not one for each half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    text = fitted;
    return true;
}

} // namespace bankexchange
