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

// The rouble digits with the spaces between their groups taken out; empty when the spaces do not
// stand between groups of three digits (the first group may be shorter).
std::optional<QString> roubleDigits(QStringView roubles)
{
    QString digits;
    qsizetype group = 0; // digits since the last space
    bool grouped = false;
    for (QChar c : roubles) {
        if (isDigit(c)) {
            digits += c;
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
    return digits;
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
    const std::optional<QString> roubles = roubleDigits(text.left(at));
    // No rouble digits at all is an amount only below one rouble: "-50", ",5".
    if (!roubles || roubles->size() > kMaxRoubleDigits || (roubles->isEmpty() && kopecks.isEmpty()))
        return std::nullopt;
    const qint64 whole = roubles->isEmpty() ? 0 : roubles->toLongLong();
    const int cents = QString(kopecks.toString() + u"00").left(2).toInt();
    return whole * 100 + cents;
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
