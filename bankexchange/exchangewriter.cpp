// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange file's header, one section per payment order, and the end line.
#include "exchangewriter.h"

#include "amount.h"
#include "codepagefit.h"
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
        // The whole name on the first line: statements use the further lines for the account, the
        // bank and its town, so a name split over them would not read back.
        return 1;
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
        case KeyKind::Amount:
            appendLine(out, k.key, amountToExchange(field(doc, k.alias)));
            break;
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

ExchangeFile writeExchange(const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    ExchangeFile file;
    for (qsizetype i = 0; i < documents.size(); ++i)
        (amountToExchange(field(documents.at(i), u"<Сумма1>")).isEmpty() ? file.unreadableAmount
                                                                         : file.written)
            .append(i);

    QString out;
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
    for (qsizetype i : std::as_const(file.written)) {
        const ExchangeDocument &doc = documents.at(i);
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
    fitToCodePage(out, header.encoding);

    auto encode = [dos = header.encoding == Encoding::Dos](QStringView text) {
        return dos ? platform::cp866::encode(text) : platform::cp1251::encode(text);
    };
    file.bytes = encode(out);
    file.bytes.reserve(file.bytes.size() + file.written.size() * 1000);
    QString section;
    for (qsizetype i : std::as_const(file.written)) {
        section.clear();
        appendSection(section, documents.at(i));
        if (fitToCodePage(section, header.encoding))
            file.fitted.append(i);
        file.bytes += encode(section);
    }
    file.bytes += encode(u"КонецФайла\r\n");
    return file;
}

ExchangeFile saveExchange(
    const QString &path, const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    ExchangeFile file = writeExchange(documents, header);
    platform::TextWriter writer(path);
    writer.writeBytes(file.bytes);
    writer.commit();
    return file;
}

} // namespace bankexchange
