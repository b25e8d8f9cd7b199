// The exchange file's header, one section per payment order, and the end line.
#include "exchangewriter.h"

#include "amount.h"
#include "exchangekeys.h"
#include "exchangetext.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/textfile.h"

#include <QStringList>

namespace bankexchange {

namespace {

QString field(const ExchangeDocument &doc, QStringView alias)
{
    return doc.fields.value(alias.toString());
}

QString dateText(QDate date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// "ИНН 7701234560 ООО "Ромашка"", the combined form of a party.
QString combined(const QString &inn, const QString &name)
{
    return inn.isEmpty() ? name : QStringLiteral("ИНН ") + inn + u' ' + name;
}

// Line 1 of a bank's text is its name, the rest its place.
void bankKeys(QHash<QString, QString> &keys, const QString &prefix, const QString &bank)
{
    const QStringList lines = splitLines(bank, 2);
    keys.insert(prefix + u"Банк1", lines.value(0));
    keys.insert(prefix + u"Банк2", lines.value(1));
}

void partyKeys(QHash<QString, QString> &keys, const QString &prefix, const QString &inn, const QString &name,
               const QString &account)
{
    keys.insert(prefix, combined(inn, oneLine(name)));
    const QStringList lines = splitLines(name, 4);
    for (int i = 0; i < 4; ++i)
        keys.insert(prefix + QString::number(i + 1), lines.value(i));
    keys.insert(prefix + u"РасчСчет", account);
}

QHash<QString, QString> sectionValues(const ExchangeDocument &doc)
{
    QHash<QString, QString> keys;
    for (const DirectKey &k : directKeys())
        keys.insert(k.key.toString(), oneLine(field(doc, k.alias)));
    keys.insert(QStringLiteral("Дата"), dateText(doc.date));
    const QString amount = field(doc, u"<Сумма1>").trimmed();
    const QString exchangeAmount = amountToExchange(amount);
    keys.insert(QStringLiteral("Сумма"), exchangeAmount.isEmpty() ? amount : exchangeAmount);
    partyKeys(keys, QStringLiteral("Плательщик"), keys.value(QStringLiteral("ПлательщикИНН")),
              field(doc, u"<Плательщик>"), keys.value(QStringLiteral("ПлательщикСчет")));
    partyKeys(keys, QStringLiteral("Получатель"), keys.value(QStringLiteral("ПолучательИНН")),
              field(doc, u"<Получатель>"), keys.value(QStringLiteral("ПолучательСчет")));
    bankKeys(keys, QStringLiteral("Плательщик"), field(doc, u"<Банк плательщика>"));
    bankKeys(keys, QStringLiteral("Получатель"), field(doc, u"<Банк получателя>"));
    const QString purpose = field(doc, u"<Назначение платежа>");
    keys.insert(QStringLiteral("НазначениеПлатежа"), oneLine(purpose));
    const QStringList purposeLines = splitLines(purpose, 6);
    for (int i = 0; i < 6; ++i)
        keys.insert(QStringLiteral("НазначениеПлатежа") + QString::number(i + 1), purposeLines.value(i));
    return keys;
}

} // namespace

QByteArray writeExchange(const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    const QString encoding = header.encoding == Encoding::Dos ? QStringLiteral("DOS") : QStringLiteral("Windows");
    QStringList lines = {QStringLiteral("1CClientBankExchange"), QStringLiteral("ВерсияФормата=1.03"),
                         QStringLiteral("Кодировка=") + encoding,
                         QStringLiteral("Отправитель=") + header.sender, QStringLiteral("Получатель="),
                         QStringLiteral("ДатаСоздания=") + dateText(header.created.date()),
                         QStringLiteral("ВремяСоздания=") + header.created.time().toString(QStringLiteral("HH:mm:ss"))};
    QDate first, last;
    QStringList accounts;
    for (const ExchangeDocument &doc : documents) {
        if (doc.date.isValid()) {
            first = first.isValid() ? std::min(first, doc.date) : doc.date;
            last = last.isValid() ? std::max(last, doc.date) : doc.date;
        }
        const QString account = field(doc, u"<Сч.N1>").trimmed();
        if (!account.isEmpty() && !accounts.contains(account))
            accounts.append(account);
    }
    lines << QStringLiteral("ДатаНачала=") + dateText(first) << QStringLiteral("ДатаКонца=") + dateText(last);
    for (const QString &account : accounts)
        lines << QStringLiteral("РасчСчет=") + account;
    lines << QStringLiteral("Документ=Платежное поручение");

    for (const ExchangeDocument &doc : documents) {
        const QHash<QString, QString> values = sectionValues(doc);
        lines << QStringLiteral("СекцияДокумент=Платежное поручение");
        for (QStringView key : sectionKeys())
            lines << key.toString() + u'=' + values.value(key.toString());
        lines << QStringLiteral("КонецДокумента");
    }
    lines << QStringLiteral("КонецФайла");

    QString text = lines.join(QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    return header.encoding == Encoding::Dos ? platform::cp866::encode(text) : platform::cp1251::encode(text);
}

void saveExchange(const QString &path, const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    platform::TextWriter writer(path);
    writer.writeBytes(writeExchange(documents, header));
    writer.commit();
}

} // namespace bankexchange
