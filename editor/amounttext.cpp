// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field's texts and the amount in words.
#include "amounttext.h"

#include "kolvarin/kolvarin.h"
#include "platform/cp1251.h"
#include "platform/floatconvert.h"
#include "platform/runtimeerror.h"
#include "requisites/amount.h"
#include "workspace/settings.h"

#include <algorithm>

#include <memory>

namespace editor {
namespace {

// Takes an amount field's text from typing to its final form, and a value to its words. The text
// is cut at "=", rounded if it has more than two kopeck digits, read as kopecks and at last
// rewritten with a dash or a closing "=". The functions keep no state, so the caller keeps the
// order: rounding has to come before normalisedAmount(), which simply drops surplus digits.
constexpr qsizetype kWordsBufferSize = 1000;

// The field's own notation: "," separates kopecks and "-" replaces it, "=" ends whole roubles.
QString passP(const QString &f)
{
    QString s = f;
    const qsizetype comma = f.indexOf(u',');
    const bool zeroKopecks = f.contains(u",00");
    auto dropZeroKopecks = [&s] {
        if (const qsizetype at = s.indexOf(u",00"); at >= 0)
            s.remove(at, 3);
        s.append(u'=');
    };
    // Adds one zero at most: "123,4" becomes "123,40" but "123," only "123,0"; normalisedAmount()
    // adds the second zero.
    if (comma >= 0 && s.mid(comma).size() < 3)
        s.append(u'0');
    if (zeroKopecks)
        dropZeroKopecks();
    if (comma >= 0) {
        if (const qsizetype at = s.indexOf(u','); at >= 0)
            s.remove(at, 1);
        s.insert(qMin(comma, s.size()), u'-');
    }
    // "123,00" gets here as "123-=": whole roubles keep the "=" and lose the dash.
    if (s.contains(u'=') && s.contains(u'-'))
        s.remove(s.indexOf(u'-'), 1);
    // For "123,00" no ",00" is left by now, yet another "=" is appended; normalisedAmount() chops
    // the surplus from "123==".
    if (zeroKopecks)
        dropZeroKopecks();
    if (!s.contains(u'=') && !s.contains(u'-') && !s.contains(u','))
        s.append(u'=');
    return s;
}

QString replaceFirst(QString text, QChar what, QChar by)
{
    if (const qsizetype at = text.indexOf(what); at >= 0)
        text[at] = by;
    return text;
}

} // namespace

QString cutAtEquals(const QString &text)
{
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? text : text.left(at);
}

qint64 amountOfField(const QString &cutText)
{
    const std::optional<qint64> kopecks = requisites::amountInKopecks(cutText);
    // In TForm2::Edit12Exit() this throw skips NormaliseAmountField(), so an amount that does not
    // read is not reshaped.
    if (!kopecks)
        throw platform::RuntimeError(QStringLiteral("'%1' is not a valid floating point value").arg(cutText));
    return *kopecks;
}

QString amountNumberText(const QString &f, QChar d)
{
    QString s = replaceFirst(f, u'-', d);
    // Starts again from f, not s, which undoes the dash replacement: with d as a comma, "1-2.5"
    // gives "1-2,5".
    if (d != u'.' && f.contains(u'.'))
        s = replaceFirst(f, u'.', d);
    if (d != u',' && f.contains(u','))
        s = replaceFirst(f, u',', d);
    return s;
}

QString roundedToKopecks(const QString &cutText, QChar d)
{
    // Characters are swapped one for one, so the separator's index holds for cutText too.
    const QString number = amountNumberText(cutText, d);
    const qsizetype separator = number.indexOf(d);
    const auto digitsOnly = [](QStringView part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // A sign, a space or a second separator fails the digit test, and the text is returned before
    // strToFloat() is reached.
    if (separator < 0 || number.size() - separator - 1 <= 2
        || !digitsOnly(QStringView(number).left(separator))
        || !digitsOnly(QStringView(number).mid(separator + 1)))
        return cutText;
    // The separator as typed, so that the field keeps its own form ("123-456" gives "123-46").
    QString rounded = platform::formatFixed(platform::strToFloat(number, d), 2, d);
    rounded[rounded.indexOf(d)] = cutText.at(separator);
    return rounded;
}

QString normalisedAmount(const QString &cutText)
{
    QString s = passP(passP(cutText));
    const qsizetype dash = s.indexOf(u'-');
    if (dash >= 0 && s.size() - dash - 1 < 2)
        s.append(u'0');
    const qsizetype equals = s.indexOf(u'=');
    if (equals >= 0 && equals != s.size() - 1 && s.size() >= 2 && s.at(s.size() - 2) == u'=')
        s.chop(1);
    if (const qsizetype at = s.indexOf(u'-'); at >= 0)
        s.truncate(at + 3);
    return s;
}

QString kolvarinText(double value, int kopeckFormat, int roubleFormat, int powerFormat)
{
    // The array starts zero-filled and is decoded up to its first zero byte. kolvarin() is given
    // no length, so its text and terminator have to fit in kWordsBufferSize.
    const auto buffer = std::make_unique<char[]>(kWordsBufferSize);
    kolvarin(value, kopeckFormat, roubleFormat, powerFormat, buffer.get());
    return platform::cp1251::decode(QByteArrayView(buffer.get()));
}

QString amountInWords(double value, const workspace::AmountFormats &formats)
{
    if (value == 0)
        return QStringLiteral("Ноль рублей 00 копеек");
    QString words = kolvarinText(value, formats.kopeck, formats.rouble, formats.power);
    if (value > 0 && value < 1)
        return QStringLiteral("Ноль ") + words;
    // In Unicode the small letters а to я lie 32 above their capitals: U+0441 becomes U+0421.
    if (!words.isEmpty() && words.at(0) >= u'а' && words.at(0) <= u'я')
        words[0] = QChar(words.at(0).unicode() - 32);
    return words;
}

} // namespace editor
