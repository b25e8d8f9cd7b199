// SPDX-License-Identifier: GPL-3.0-or-later
// A line-by-line reader of the exchange file: header, document sections, balances, end of file.
#include "exchangereader.h"

#include "amount.h"
#include "exchangekeys.h"
#include "exchangetext.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/fileerror.h"
#include "platform/runtimeerror.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace bankexchange {

namespace {

bool isUtf8WithCyrillic(QByteArrayView bytes)
{
    bool wide = false;
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) {
            wide = true;
            break;
        }
    }
    if (!wide)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !text.isNull() && !utf8.hasError();
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (isUtf8WithCyrillic(bytes))
        return QString::fromUtf8(bytes);
    // The header names its code page in Cyrillic, so it reads only in the right one.
    const QString dos = platform::cp866::decode(bytes);
    if (dos.contains(QStringLiteral("\nКодировка=DOS")))
        return dos;
    return platform::cp1251::decode(bytes);
}

[[noreturn]] void fail(qsizetype line, const QString &what)
{
    throw platform::RuntimeError(QStringLiteral("Строка %1: %2").arg(line).arg(what));
}

QString multiLine(const QHash<QString, QString> &keys, const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(keys.value(prefix + QString::number(i)));
    return joinLines(lines);
}

// "ИНН 7701234560 ООО "Ромашка"" without its INN, for a file that gives only the combined form.
QString nameFromCombined(const QString &combinedName)
{
    static const QRegularExpression innPrefix(QStringLiteral("^ИНН\\s+\\d*\\s*"));
    return QString(combinedName).remove(innPrefix);
}

ExchangeDocument toDocument(const QHash<QString, QString> &keys, qsizetype sectionLine)
{
    ExchangeDocument doc;
    for (const SectionKey &k : sectionKeys()) {
        if (k.kind != KeyKind::Direct)
            continue;
        // Two keys may carry one block (ПлательщикСчет and ПлательщикРасчСчет): an empty one yields.
        const QString alias = k.alias.toString();
        const QString value = keys.value(k.key.toString());
        if (!value.isEmpty() || !doc.fields.contains(alias))
            doc.fields.insert(alias, value);
    }

    const QString date = keys.value(QStringLiteral("Дата"));
    doc.date = QDate::fromString(date, QStringLiteral("dd.MM.yyyy"));
    if (!doc.date.isValid())
        fail(sectionLine, QStringLiteral("неверная дата документа «%1»").arg(date));
    const QString sum = keys.value(QStringLiteral("Сумма"));
    const QString amount = amountFromExchange(sum);
    if (amount.isEmpty())
        fail(sectionLine, QStringLiteral("неверная сумма «%1»").arg(sum));
    doc.fields.insert(QStringLiteral("<Сумма1>"), amount);

    auto party = [&keys](const QString &prefix) {
        const QString lines = multiLine(keys, prefix, 4);
        return lines.isEmpty() ? nameFromCombined(keys.value(prefix)) : lines;
    };
    doc.fields.insert(QStringLiteral("<Плательщик>"), party(QStringLiteral("Плательщик")));
    doc.fields.insert(QStringLiteral("<Получатель>"), party(QStringLiteral("Получатель")));
    doc.fields.insert(
        QStringLiteral("<Банк плательщика>"), multiLine(keys, QStringLiteral("ПлательщикБанк"), 2));
    doc.fields.insert(
        QStringLiteral("<Банк получателя>"), multiLine(keys, QStringLiteral("ПолучательБанк"), 2));
    const QString purpose = multiLine(keys, QStringLiteral("НазначениеПлатежа"), 6);
    doc.fields.insert(QStringLiteral("<Назначение платежа>"),
        purpose.isEmpty() ? keys.value(QStringLiteral("НазначениеПлатежа")) : purpose);
    return doc;
}

} // namespace

QList<ExchangeDocument> readExchange(const QByteArray &bytes)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = decode(bytes).split(lineEnd);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the last line's own end

    enum class Where { Header, PaymentOrder, OtherDocument, Balances };
    Where where = Where::Header;
    QList<ExchangeDocument> documents;
    QHash<QString, QString> keys;
    qsizetype sectionLine = 0;
    bool started = false;
    bool ended = false;

    for (qsizetype i = 0; i < lines.size() && !ended; ++i) {
        const qsizetype number = i + 1;
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (!started) {
            if (line != u"1CClientBankExchange")
                fail(number,
                    QStringLiteral("это не файл обмена с банком (нет строки «1CClientBankExchange»)"));
            started = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        const bool inSection = where != Where::Header;

        if (key == u"СекцияДокумент") {
            if (inSection)
                fail(number, QStringLiteral("новый раздел до конца предыдущего"));
            where = value == u"Платежное поручение" ? Where::PaymentOrder : Where::OtherDocument;
            keys.clear();
            sectionLine = number;
        } else if (key == u"СекцияРасчСчет") {
            if (inSection)
                fail(number, QStringLiteral("новый раздел до конца предыдущего"));
            where = Where::Balances;
        } else if (key == u"КонецДокумента") {
            if (where != Where::PaymentOrder && where != Where::OtherDocument)
                fail(number, QStringLiteral("«КонецДокумента» без начала раздела"));
            if (where == Where::PaymentOrder)
                documents.append(toDocument(keys, sectionLine));
            where = Where::Header;
        } else if (key == u"КонецРасчСчет") {
            if (where != Where::Balances)
                fail(number, QStringLiteral("«КонецРасчСчет» без начала раздела"));
            where = Where::Header;
        } else if (key == u"КонецФайла") {
            if (inSection)
                fail(number, QStringLiteral("раздел не закрыт до конца файла"));
            ended = true;
        } else if (eq < 0) {
            fail(number, QStringLiteral("ожидается «Ключ=Значение»"));
        } else if (where == Where::PaymentOrder) {
            keys.insert(key, value);
        }
    }
    if (!started)
        fail(1, QStringLiteral("файл пуст"));
    if (!ended)
        fail(lines.size() + 1, QStringLiteral("нет строки «КонецФайла»: файл обрезан"));
    return documents;
}

QList<ExchangeDocument> loadExchange(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::openError(path, platform::FileAction::Read);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw platform::ioError(path, platform::FileAction::Read);
    return readExchange(bytes);
}

} // namespace bankexchange
