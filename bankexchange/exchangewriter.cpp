// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange file's header, one section per payment order, and the end line.
#include "exchangewriter.h"

#include "amount.h"
#include "exchangekeys.h"
#include "exchangetext.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/textfile.h"

#include <QSet>
#include <QStringList>

#include <utility>

namespace bankexchange {

namespace {

// The block's text; the table's aliases are static, so no copy is made to look them up.
QString field(const ExchangeDocument &doc, QStringView alias)
{
    return doc.fields.value(QString::fromRawData(alias.data(), alias.size()));
}

QString dateText(QDate date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

qsizetype lineCount(KeyKind kind)
{
    switch (kind) {
    case KeyKind::PartyLine:
        return 4;
    case KeyKind::BankLine:
        return 2;
    default:
        return 6;
    }
}

void appendLine(QString &out, QStringView key, QStringView value)
{
    out += key;
    out += u'=';
    out += value;
    out += u"\r\n";
}

// A block's text on one line; most are one line already and go in without a copy.
void appendOneLine(QString &out, QStringView key, const QString &text)
{
    if (text.contains(u'\r') || text.contains(u'\n'))
        appendLine(out, key, oneLine(text));
    else
        appendLine(out, key, QStringView(text).trimmed());
}

void appendSection(QString &out, const ExchangeDocument &doc)
{
    // The split lines of the few multi-line blocks, each split once.
    QList<std::pair<QStringView, QStringList>> split;
    auto lines = [&](const SectionKey &k) -> const QStringList & {
        for (const auto &[alias, list] : std::as_const(split)) {
            if (alias == k.alias)
                return list;
        }
        split.append({ k.alias, splitLines(field(doc, k.alias), lineCount(k.kind)) });
        return split.constLast().second;
    };
    appendLine(out, u"СекцияДокумент", u"Платежное поручение");
    for (const SectionKey &k : sectionKeys()) {
        switch (k.kind) {
        case KeyKind::Direct:
            appendOneLine(out, k.key, field(doc, k.alias));
            break;
        case KeyKind::Date:
            appendLine(out, k.key, dateText(doc.date));
            break;
        case KeyKind::Amount: {
            const QString amount = field(doc, k.alias).trimmed();
            const QString exchange = amountToExchange(amount);
            appendLine(out, k.key, exchange.isEmpty() ? amount : exchange);
            break;
        }
        case KeyKind::Party: {
            const QString inn = oneLine(field(doc, k.innAlias));
            const QString name = oneLine(field(doc, k.alias));
            appendLine(out, k.key, inn.isEmpty() ? name : QString(u"ИНН " + inn + u' ' + name));
            break;
        }
        case KeyKind::Purpose:
            appendOneLine(out, k.key, field(doc, k.alias));
            break;
        case KeyKind::PartyLine:
        case KeyKind::BankLine:
        case KeyKind::PurposeLine: {
            // A party's or a purpose's lines as the numbered keys; a bank's first line is its name.
            const QStringList &all = lines(k);
            appendLine(out, k.key, all.value(k.line - 1));
            break;
        }
        }
    }
    out += u"КонецДокумента\r\n";
}

} // namespace

QByteArray writeExchange(const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    QString out;
    out.reserve(documents.size() * 2000 + 500);
    out += u"1CClientBankExchange\r\n";
    appendLine(out, u"ВерсияФормата", u"1.03");
    appendLine(out, u"Кодировка", header.encoding == Encoding::Dos ? u"DOS" : u"Windows");
    appendLine(out, u"Отправитель", header.sender);
    appendLine(out, u"Получатель", QString());
    appendLine(out, u"ДатаСоздания", dateText(header.created.date()));
    appendLine(out, u"ВремяСоздания", header.created.time().toString(QStringLiteral("HH:mm:ss")));
    QDate first, last;
    QStringList accounts; // in the order of first use
    QSet<QString> seen;
    for (const ExchangeDocument &doc : documents) {
        if (doc.date.isValid()) {
            first = first.isValid() ? std::min(first, doc.date) : doc.date;
            last = last.isValid() ? std::max(last, doc.date) : doc.date;
        }
        const QString account = oneLine(field(doc, u"<Сч.N1>"));
        if (!account.isEmpty() && !seen.contains(account)) {
            seen.insert(account);
            accounts.append(account);
        }
    }
    appendLine(out, u"ДатаНачала", dateText(first));
    appendLine(out, u"ДатаКонца", dateText(last));
    for (const QString &account : std::as_const(accounts))
        appendLine(out, u"РасчСчет", account);
    appendLine(out, u"Документ", u"Платежное поручение");
    for (const ExchangeDocument &doc : documents)
        appendSection(out, doc);
    out += u"КонецФайла\r\n";
    return header.encoding == Encoding::Dos ? platform::cp866::encode(out) : platform::cp1251::encode(out);
}

void saveExchange(const QString &path, const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    platform::TextWriter writer(path);
    writer.writeBytes(writeExchange(documents, header));
    writer.commit();
}

} // namespace bankexchange
