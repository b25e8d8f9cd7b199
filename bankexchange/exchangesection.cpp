// SPDX-License-Identifier: GPL-3.0-or-later
// A payment order from its section's values: names, banks, purpose, amount and date, fields cut to size.
#include "exchangesection.h"

#include "amount.h"
#include "exchangekeys.h"
#include "exchangetext.h"
#include "textindex.h"

#include <algorithm>

#include <array>
#include <span>

namespace bankexchange {

namespace {

// The key table's keys, found from their characters, and the document field each one fills with
// the longest text it takes.
struct KeyTable {
    TextIndex index = TextIndex(keyTexts());
    QList<int> fields;
    QList<qsizetype> limits;

    KeyTable()
    {
        for (const SectionKey &k : sectionKeys()) {
            fields.append(fieldOf(k.alias));
            limits.append(fieldLimit(k.alias));
        }
    }

    static QList<QStringView> keyTexts()
    {
        QList<QStringView> texts;
        for (const SectionKey &k : sectionKeys())
            texts.append(k.key);
        return texts;
    }
};

const KeyTable &keyTable()
{
    static const KeyTable table;
    return table;
}

int key(QStringView name)
{
    const int i = SectionValues::keyOf(name);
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

int SectionValues::keyOf(QStringView name)
{
    return keyTable().index.of(name);
}

void SectionValues::start(qsizetype line)
{
    for (int i : std::as_const(m_set))
        m_values[i] = Value();
    m_set.clear();
    m_text.resize(0); // keeps its room for the next section
    m_line = line;
}

void SectionValues::set(int key, QStringView text, qsizetype line)
{
    m_values[key] = { m_text.size(), text.size(), line };
    m_text += text;
    m_set.append(key);
}

std::optional<ExchangeDocument> SectionValues::document(LineNote &refusal, QList<LineNote> &cut) const
{
    const Keys &k = keys();
    const KeyTable &table = keyTable();

    ExchangeDocument doc;
    doc.date = parseDate(text(k.date));
    if (!doc.date.isValid()) {
        refusal = text(k.date).isEmpty()
            ? LineNote { m_line, QStringLiteral("нет даты документа") }
            : LineNote { value(k.date).line,
                  QStringLiteral("неверная дата документа «%1»").arg(text(k.date)) };
        return std::nullopt;
    }
    const QStringView amount = text(k.amount);
    const QString figures = amountFromExchange(QString::fromRawData(amount.data(), amount.size()));
    if (figures.isEmpty()) {
        refusal = amount.isEmpty()
            ? LineNote { m_line, QStringLiteral("нет суммы") }
            : LineNote { value(k.amount).line, QStringLiteral("неверная сумма «%1»").arg(amount) };
        return std::nullopt;
    }

    // Room for the document's texts: the section's values cut to their fields, a few joined lines'
    // ends and an INN taken from a name.
    qsizetype room = figures.size() + 32;
    for (int i : m_set)
        room += std::min(value(i).size, table.limits.at(i));
    doc.fields.reserve(room);
    // The block of key takes value; one longer than the block is cut there, noted at the line of
    // the key it came from.
    auto putFrom = [&](int key, QStringView value, int from) {
        if (value.isEmpty())
            return;
        const qsizetype limit = table.limits.at(key);
        doc.fields.insert(table.fields.at(key), value.left(limit));
        if (value.size() > limit)
            cut.append({ this->value(from).line,
                QStringLiteral("«%1» длиннее %2 знаков, обрезано").arg(sectionKeys()[from].key).arg(limit) });
    };
    auto put = [&](int key, QStringView value) { putFrom(key, value, key); };
    doc.fields.insert(table.fields.at(k.amount), figures);

    const auto all = sectionKeys();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[i].kind != KeyKind::Direct || text(i).isEmpty())
            continue;
        // Commercial documents: "0" in the basis document's number and date stands for nothing.
        if ((i == k.basisNumber || i == k.basisDate) && text(k.status).isEmpty() && text(i) == u"0")
            continue;
        // Two keys may carry one block (ПлательщикСчет and ПлательщикРасчСчет): the first given wins.
        if (!doc.fields.contains(table.fields.at(i)))
            put(i, text(i));
    }

    // A party's name: "Плательщик1" alone, else "Плательщик" without the "ИНН …" some programs put
    // before it. In statements "Плательщик2"…"4" hold the account, the bank and its town.
    auto party = [&](int combined, int name, int inn) {
        const auto [innText, rest] = splitCombined(text(combined));
        if (text(name).isEmpty())
            put(combined, rest);
        else
            put(name, text(name));
        if (text(inn).isEmpty())
            putFrom(inn, innText, combined);
    };
    party(k.payer, k.payerName, k.payerInn);
    party(k.recipient, k.recipientName, k.recipientInn);

    // Numbered lines joined into one block; false when none holds text. Most files give the first
    // line alone, which goes in as it stands.
    auto lines = [&](std::span<const int> numbered) {
        const auto given = [this](int n) { return !text(n).isEmpty(); };
        const auto first = std::find_if(numbered.begin(), numbered.end(), given);
        if (first == numbered.end())
            return false;
        if (first == numbered.begin() && std::none_of(first + 1, numbered.end(), given)) {
            put(*first, text(*first));
            return true;
        }
        QStringList texts;
        for (int n : numbered)
            texts.append(text(n).toString());
        put(*first, joinLines(texts));
        return true;
    };
    lines(k.payerBank);
    lines(k.recipientBank);
    if (!lines(k.purposeLines))
        put(k.purpose, text(k.purpose));
    return doc;
}

} // namespace bankexchange
