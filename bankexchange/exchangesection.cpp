// SPDX-License-Identifier: GPL-3.0-or-later
// A payment order from its section's values: names, banks, purpose, amount and date, fields cut to size.
#include "exchangesection.h"

#include "amount.h"
#include "exchangekeys.h"
#include "exchangetext.h"

#include <QHash>

#include <array>
#include <span>

namespace bankexchange {

namespace {

// The key table's keys and aliases as strings made once, so that looking up a key and filling a
// document's fields copies no text.
struct KeyTable {
    QHash<QString, int> index;
    QList<QString> aliases;

    KeyTable()
    {
        const auto keys = sectionKeys();
        for (qsizetype i = 0; i < qsizetype(keys.size()); ++i) {
            index.insert(keys[i].key.toString(), int(i));
            aliases.append(keys[i].alias.toString());
        }
    }
    int of(QStringView key) const { return index.value(QString::fromRawData(key.data(), key.size()), -1); }
};

const KeyTable &keyTable()
{
    static const KeyTable table;
    return table;
}

int key(QStringView name)
{
    const int i = keyTable().of(name);
    Q_ASSERT(i >= 0);
    return i;
}

// The places of the keys a document is made from by more than copying, found once.
struct Keys {
    int date = key(u"Дата");
    int amount = key(u"Сумма");
    int status = key(u"СтатусСоставителя");
    int basisNumber = key(u"ПоказательНомера");
    int basisDate = key(u"ПоказательДаты");
    int payer = key(u"Плательщик");
    int payerName = key(u"Плательщик1");
    int payerInn = key(u"ПлательщикИНН");
    int recipient = key(u"Получатель");
    int recipientName = key(u"Получатель1");
    int recipientInn = key(u"ПолучательИНН");
    std::array<int, 2> payerBank = { key(u"ПлательщикБанк1"), key(u"ПлательщикБанк2") };
    std::array<int, 2> recipientBank = { key(u"ПолучательБанк1"), key(u"ПолучательБанк2") };
    int purpose = key(u"НазначениеПлатежа");
    std::array<int, 6> purposeLines
        = { key(u"НазначениеПлатежа1"), key(u"НазначениеПлатежа2"), key(u"НазначениеПлатежа3"),
              key(u"НазначениеПлатежа4"), key(u"НазначениеПлатежа5"), key(u"НазначениеПлатежа6") };
};

const Keys &keys()
{
    static const Keys k;
    return k;
}

// "дд.мм.гггг" as a date of the calendar, else an invalid date.
QDate parseDate(QStringView text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return {};
    auto number = [text](qsizetype from, qsizetype length) {
        int n = 0;
        for (QChar c : text.mid(from, length)) {
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c.unicode() - u'0');
        }
        return n;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
    if (day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day);
}

// "ИНН 7701234560 ООО "Ромашка"": the INN and the name after it; a text without the prefix is all name.
std::pair<QStringView, QStringView> splitCombined(QStringView combined)
{
    if (!combined.startsWith(u"ИНН"))
        return { {}, combined };
    QStringView rest = combined.mid(3).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits] >= u'0' && rest[digits] <= u'9')
        ++digits;
    if (digits == 0 || (digits < rest.size() && !rest[digits].isSpace()))
        return { {}, combined };
    return { rest.first(digits), rest.mid(digits).trimmed() };
}

} // namespace

qsizetype fieldLimit(QStringView alias)
{
    // Names of the payer and the recipient take 160 characters, the purpose 210, as the payment
    // forms carry them (research/payment-qr.md, fields Name and Purpose); no other field of the
    // form is longer than the purpose.
    if (alias == u"<Плательщик>" || alias == u"<Получатель>")
        return 160;
    return 210;
}

SectionValues::SectionValues() : m_values(qsizetype(sectionKeys().size()))
{
}

void SectionValues::start(qsizetype line)
{
    for (int i : std::as_const(m_set))
        m_values[i] = Value();
    m_set.clear();
    m_line = line;
}

void SectionValues::set(QStringView name, QStringView text, qsizetype line)
{
    const int i = keyTable().of(name);
    if (i < 0)
        return;
    m_values[i] = { text.toString(), line };
    m_set.append(i);
}

std::optional<ExchangeDocument> SectionValues::document(LineNote &refusal, QList<LineNote> &cut) const
{
    const Keys &k = keys();
    const KeyTable &table = keyTable();

    ExchangeDocument doc;
    doc.date = parseDate(value(k.date).text);
    if (!doc.date.isValid()) {
        const Value &v = value(k.date);
        refusal = v.text.isEmpty()
            ? LineNote { m_line, QStringLiteral("нет даты документа") }
            : LineNote { v.line, QStringLiteral("неверная дата документа «%1»").arg(v.text) };
        return std::nullopt;
    }
    const QString figures = amountFromExchange(value(k.amount).text);
    if (figures.isEmpty()) {
        const Value &v = value(k.amount);
        refusal = v.text.isEmpty() ? LineNote { m_line, QStringLiteral("нет суммы") }
                                   : LineNote { v.line, QStringLiteral("неверная сумма «%1»").arg(v.text) };
        return std::nullopt;
    }

    // A value longer than its field is cut there, noted at the line of the key it came from.
    auto put = [&](const QString &alias, const QString &text, int from) {
        if (text.isEmpty())
            return;
        const qsizetype limit = fieldLimit(alias);
        if (text.size() <= limit) {
            doc.fields.insert(alias, text);
            return;
        }
        doc.fields.insert(alias, text.left(limit));
        cut.append({ value(from).line,
            QStringLiteral("«%1» длиннее %2 знаков, обрезано").arg(sectionKeys()[from].key).arg(limit) });
    };
    doc.fields.insert(table.aliases.at(k.amount), figures);

    const auto all = sectionKeys();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[i].kind != KeyKind::Direct || value(i).text.isEmpty())
            continue;
        // Commercial documents: "0" in the basis document's number and date stands for nothing.
        if ((i == k.basisNumber || i == k.basisDate) && value(k.status).text.isEmpty()
            && value(i).text == u"0")
            continue;
        // Two keys may carry one block (ПлательщикСчет and ПлательщикРасчСчет): the first given wins.
        if (!doc.fields.contains(table.aliases.at(i)))
            put(table.aliases.at(i), value(i).text, i);
    }

    // A party's name: "Плательщик1" alone, else "Плательщик" without the "ИНН …" some programs put
    // before it. In statements "Плательщик2"…"4" hold the account, the bank and its town.
    auto party = [&](int combined, int name, int inn) {
        const auto [innText, rest] = splitCombined(value(combined).text);
        if (value(name).text.isEmpty())
            put(table.aliases.at(combined), rest.toString(), combined);
        else
            put(table.aliases.at(name), value(name).text, name);
        if (value(inn).text.isEmpty())
            put(table.aliases.at(inn), innText.toString(), combined);
    };
    party(k.payer, k.payerName, k.payerInn);
    party(k.recipient, k.recipientName, k.recipientInn);

    // Numbered lines joined into one block; false when none holds text.
    auto lines = [&](std::span<const int> numbered) {
        QStringList texts;
        int first = -1;
        for (int n : numbered) {
            texts.append(value(n).text);
            if (first < 0 && !value(n).text.isEmpty())
                first = n;
        }
        if (first >= 0)
            put(table.aliases.at(first), joinLines(texts), first);
        return first >= 0;
    };
    lines(k.payerBank);
    lines(k.recipientBank);
    if (!lines(k.purposeLines))
        put(table.aliases.at(k.purpose), value(k.purpose).text, k.purpose);
    return doc;
}

} // namespace bankexchange
