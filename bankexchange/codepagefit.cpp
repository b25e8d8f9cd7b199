// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest ASCII characters of the typographic signs that code pages 866 and 1251 may lack.
#include "codepagefit.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"

#include <algorithm>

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

// Callers size their buffers by kMostFittedBytes, so a longer replacement must fail to compile
// rather than overrun them.
static_assert(
    std::ranges::all_of(substitutes, [](const Substitute &s) { return s.ascii.size() <= kMostFittedBytes; }));

QStringView substituteOf(QChar c)
{
    for (const Substitute &s : substitutes) {
        if (s.character == c.unicode())
            return s.ascii;
    }
    return u"?";
}

qsizetype encodeHeld(QStringView text, Encoding encoding, char *out)
{
    return encoding == Encoding::Dos ? platform::cp866::encodeHeld(text, out)
                                     : platform::cp1251::encodeHeld(text, out);
}

} // namespace

char *writeFitted(QStringView text, Encoding encoding, char *out, bool &fitted)
{
    qsizetype at = encodeHeld(text, encoding, out);
    out += at;
    while (at < text.size()) {
        fitted = true;
        // The replacement is encoded too, because the Cyrillic letters of "руб." have different
        // bytes in each page. With "a₽b", one byte is copied, four replace the sign and one
        // follows, six in all.
        out += encodeHeld(substituteOf(text[at]), encoding, out);
        // A character beyond the basic plane is one '?', not one for each half.
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        ++at;
        const qsizetype held = encodeHeld(text.mid(at), encoding, out);
        at += held;
        out += held;
    }
    return out;
}

} // namespace bankexchange
