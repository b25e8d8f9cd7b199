// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange file's header, one section per payment order, and the end line.
#include "exchangewriter.h"

#include "amount.h"
#include "codepagefit.h"
#include "exchangekeys.h"
#include "exchangetext.h"

#include "platform/textfile.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace bankexchange {

namespace {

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

// The field of each key's block and of a party key's INN, found once for all documents.
struct KeyFields {
    QList<int> alias, inn; // by key

    KeyFields()
    {
        auto field = [](QStringView a) { return a.isEmpty() ? -1 : fieldOf(a); };
        for (const SectionKey &k : sectionKeys()) {
            alias.append(field(k.alias));
            inn.append(field(k.innAlias));
        }
    }
};

const KeyFields &keyFields()
{
    static const KeyFields fields;
    return fields;
}

// The block's text; none for a block the exchange does not carry.
QStringView textOf(const ExchangeDocument &doc, int field)
{
    return field < 0 ? QStringView() : doc.fields.view(field);
}

// Lines "key=value" in the file's code page, written straight into its bytes.
class LineWriter {
public:
    LineWriter(Encoding encoding, qsizetype expectedSize) : m_encoding(encoding)
    {
        m_bytes.resize(expectedSize);
    }

    // A text in the code page, such as the texts of keys.
    QByteArray encoded(QStringView text) const
    {
        QByteArray bytes(text.size() * kMostFittedBytes, Qt::Uninitialized);
        bool fitted = false;
        bytes.truncate(writeFitted(text, m_encoding, bytes.data(), fitted) - bytes.constData());
        return bytes;
    }
    void put(QByteArrayView encoded)
    {
        std::memcpy(room(encoded.size()), encoded.data(), std::size_t(encoded.size()));
        m_size += encoded.size();
    }
    void line(QStringView key, QStringView value)
    {
        appendSingleLine(key);
        put("=");
        append(value);
        put("\r\n");
    }
    // A value or a piece of one. Every line-based file turns a value's line breaks and other control
    // characters into blanks, so that no value spills into the next line; the bank's file too.
    void append(QStringView value)
    {
        appendSingleLine(platform::isSingleLine(value) ? value : QStringView(platform::singleLine(value)));
    }
    // A value known to have no line breaks or control characters.
    void appendSingleLine(QStringView value)
    {
        char *out = room(value.size() * kMostFittedBytes);
        m_size = writeFitted(value, m_encoding, out, m_fitted) - m_bytes.constData();
    }
    // Whether a value since the last call had characters the code page lacks replaced.
    bool takeFitted() { return std::exchange(m_fitted, false); }
    // The bytes written.
    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
    char *room(qsizetype size)
    {
        if (m_size + size > m_bytes.size())
            m_bytes.resize(std::max(m_bytes.size() * 2, m_size + size));
        return m_bytes.data() + m_size;
    }

    Encoding m_encoding;
    QByteArray m_bytes; // written up to m_size, room after it
    qsizetype m_size = 0;
    bool m_fitted = false;
};

class SectionWriter {
public:
    explicit SectionWriter(LineWriter &out) : m_out(out)
    {
        // Each key with the line end before it, the section's first line without one.
        for (const SectionKey &k : sectionKeys())
            m_keys.append(out.encoded(QString(u"\r\n" + k.key.toString() + u'=')));
        m_start = out.encoded(u"СекцияДокумент=Платежное поручение");
        m_end = out.encoded(u"\r\nКонецДокумента\r\n");
    }

    // Writes the section; returns whether characters the code page lacks were replaced.
    bool write(const ExchangeDocument &doc, const QString &amount)
    {
        const KeyFields &fields = keyFields();
        m_split.clear();
        // Whether each block is one clean line, found once for a block that several keys carry.
        for (int f = 0; f < kFieldCount; ++f)
            m_singleLine[std::size_t(f)] = platform::isSingleLine(doc.fields.view(f));
        m_out.takeFitted();
        m_out.put(m_start);
        const auto keys = sectionKeys();
        for (qsizetype i = 0; i < qsizetype(keys.size()); ++i) {
            const SectionKey &k = keys[std::size_t(i)];
            const int field = fields.alias.at(i);
            const QStringView text = textOf(doc, field);
            m_out.put(m_keys.at(i));
            switch (k.kind) {
            case KeyKind::Direct:
            case KeyKind::Purpose:
                appendJoined(lines(field, text));
                break;
            case KeyKind::Date:
                m_out.append(dateText(doc.date));
                break;
            case KeyKind::Amount:
                m_out.append(amount);
                break;
            case KeyKind::Party: {
                const int innField = fields.inn.at(i);
                const BlockLines &inn = lines(innField, textOf(doc, innField));
                if (!inn.lines.isEmpty()) {
                    m_out.appendSingleLine(u"ИНН ");
                    appendJoined(inn);
                    m_out.appendSingleLine(u" ");
                }
                appendJoined(lines(field, text));
                break;
            }
            case KeyKind::PartyLine:
            case KeyKind::BankLine:
            case KeyKind::PurposeLine: {
                // A party's or a purpose's lines as the numbered keys; a bank's first line is its name.
                // The last key takes the lines that have no key of their own.
                const BlockLines &all = lines(field, text);
                const qsizetype count = lineCount(k.kind);
                if (k.line <= count)
                    appendJoined(all, k.line - 1, k.line < count ? k.line : all.lines.size());
                break;
            }
            }
        }
        m_out.put(m_end);
        return m_out.takeFitted();
    }

private:
    // The documents of an export share a few dates.
    const QString &dateText(QDate date)
    {
        auto known = m_dates.constFind(date);
        if (known == m_dates.cend())
            known = m_dates.insert(date, bankexchange::dateText(date));
        return *known;
    }

    struct BlockLines {
        TextLines lines;
        bool singleLine; // no line breaks or other control characters in the block's text
    };

    // The lines of the block's text; a text of one line is not split, one of several only once.
    const BlockLines &lines(int field, QStringView text)
    {
        if (field < 0 || m_singleLine[std::size_t(field)]) {
            m_single.lines.clear();
            if (const QStringView line = text.trimmed(); !line.isEmpty())
                m_single.lines.append(line);
            return m_single;
        }
        for (const auto &[at, split] : std::as_const(m_split)) {
            if (at == field)
                return split;
        }
        m_split.append({ field, { textLines(text), false } });
        return m_split.constLast().second;
    }

    // Lines first to end (all from first on when end is past them), joined with blanks.
    void appendJoined(const BlockLines &block, qsizetype first = 0, qsizetype end = -1)
    {
        end = end < 0 ? block.lines.size() : std::min(end, block.lines.size());
        for (qsizetype i = first; i < end; ++i) {
            if (i > first)
                m_out.appendSingleLine(u" ");
            if (block.singleLine)
                m_out.appendSingleLine(block.lines.at(i));
            else
                m_out.append(block.lines.at(i));
        }
    }

    LineWriter &m_out;
    QList<QByteArray> m_keys; // "\r\nkey=" of each key, in the code page
    QByteArray m_start, m_end;
    std::array<bool, kFieldCount> m_singleLine {}; // by field
    BlockLines m_single { {}, true };
    QList<std::pair<int, BlockLines>> m_split; // the texts of several lines of the section written last
    QHash<QDate, QString> m_dates;
};

} // namespace

ExchangeFile writeExchange(const QList<ExchangeDocument> &documents, const ExchangeHeader &header)
{
    // What the header says of the documents, and which ones go in: one look at each document.
    ExchangeFile file;
    QStringList amounts; // of the documents written, in their order
    QDate first, last;
    QStringList accounts; // in the order of first use
    QSet<QString> seen;
    const int amountField = fieldOf(u"<Сумма1>");
    const int accountField = fieldOf(u"<Сч.N1>");
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const ExchangeDocument &doc = documents.at(i);
        const QString amount = amountToExchange(doc.fields.view(amountField));
        if (amount.isEmpty()) {
            file.unreadableAmount.append(i);
            continue;
        }
        file.written.append(i);
        amounts.append(amount);
        if (doc.date.isValid()) {
            first = first.isValid() ? std::min(first, doc.date) : doc.date;
            last = last.isValid() ? std::max(last, doc.date) : doc.date;
        }
        const QString account = oneLine(doc.fields.view(accountField));
        if (!account.isEmpty() && !seen.contains(account)) {
            seen.insert(account);
            accounts.append(account);
        }
    }

    constexpr qsizetype kSectionBytes = 1200; // a full section with a purpose of a few lines
    LineWriter out(header.encoding, (file.written.size() + 1) * kSectionBytes);
    out.put(out.encoded(u"1CClientBankExchange\r\n"));
    out.line(u"ВерсияФормата", u"1.03");
    out.line(u"Кодировка", header.encoding == Encoding::Dos ? u"DOS" : u"Windows");
    out.line(u"Отправитель", header.sender);
    out.line(u"Получатель", QString());
    out.line(u"ДатаСоздания", dateText(header.created.date()));
    out.line(u"ВремяСоздания", header.created.time().toString(QStringLiteral("HH:mm:ss")));
    out.line(u"ДатаНачала", dateText(first));
    out.line(u"ДатаКонца", dateText(last));
    for (const QString &account : std::as_const(accounts))
        out.line(u"РасчСчет", account);
    out.line(u"Документ", u"Платежное поручение");

    SectionWriter section(out);
    for (qsizetype n = 0; n < file.written.size(); ++n) {
        const qsizetype i = file.written.at(n);
        if (section.write(documents.at(i), amounts.at(n)))
            file.fitted.append(i);
    }
    out.put(out.encoded(u"КонецФайла\r\n"));
    file.bytes = out.take();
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
