// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount in figures to kopecks, and writing kopecks as money.
#include "amount.h"

#include <algorithm>

namespace requisites {
namespace {

// Beyond this, an amount is a typing error rather than a payment (and would not fit in kopecks).
constexpr qsizetype kMaxRoubleDigits = 15;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

bool isGroupSpace(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

struct Roubles {
    qint64 value = 0;
    qsizetype digits = 0;
};

// The roubles of their digits with the spaces between the groups taken out; none when the spaces do
// not stand between groups of three digits (the first group may be shorter) or there are too many
// digits for an amount.
std::optional<Roubles> roublesOf(QStringView text)
{
    Roubles roubles;
    qsizetype group = 0; // digits since the last space
    bool grouped = false;
    for (QChar c : text) {
        if (isDigit(c)) {
            if (++roubles.digits > kMaxRoubleDigits)
                return std::nullopt;
            roubles.value = roubles.value * 10 + (c.unicode() - u'0');
            ++group;
            continue;
        }
        if (!isGroupSpace(c) || group == 0 || group > 3 || (grouped && group != 3))
            return std::nullopt;
        grouped = true;
        group = 0;
    }
    if (grouped && group != 3)
        return std::nullopt;
    return roubles;
}

} // namespace

std::optional<qint64> amountInKopecks(QStringView figures)
{
    QStringView text = figures.trimmed();
    if (text.endsWith(u'='))
        text = text.chopped(1).trimmed();
    const auto separator
        = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'-' || c == u',' || c == u'.'; });
    const qsizetype at = separator - text.begin();
    const QStringView kopecks = separator == text.end() ? QStringView() : text.mid(at + 1);
    if (kopecks.size() > 2 || !allDigits(kopecks))
        return std::nullopt;
    const std::optional<Roubles> roubles = roublesOf(text.left(at));
    // No rouble digits at all is an amount only below one rouble: "-50", ",5".
    if (!roubles || (roubles->digits == 0 && kopecks.isEmpty()))
        return std::nullopt;
    const int tens = kopecks.isEmpty() ? 0 : kopecks[0].unicode() - u'0';
    const int ones = kopecks.size() < 2 ? 0 : kopecks[1].unicode() - u'0';
    return roubles->value * 100 + tens * 10 + ones;
}

QString checkAmount(const QString &figures)
{
    if (figures.trimmed().isEmpty() || amountInKopecks(figures))
        return {};
    return QStringLiteral("не читается — пишите цифрами, например 10 000-00, 10000,00 или 10000=");
}

QString withoutDigitGroups(const QString &figures)
{
    if (!amountInKopecks(figures))
        return figures;
    QString compact = figures;
    compact.removeIf(isGroupSpace);
    return compact;
}

QString moneyText(qint64 kopecks)
{
    const QString roubles = QString::number(kopecks / 100);
    QString text;
    for (qsizetype i = 0; i < roubles.size(); ++i) {
        if (i > 0 && (roubles.size() - i) % 3 == 0)
            text += QChar(0x00A0);
        text += roubles.at(i);
    }
    return text + u',' + QString::number(kopecks % 100).rightJustified(2, u'0');
}

} // namespace requisites
