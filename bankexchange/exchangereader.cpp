// SPDX-License-Identifier: GPL-3.0-or-later
// A line-by-line reader of the exchange file: header, document sections, balances, end of file.
#include "exchangereader.h"

#include "exchangelines.h"
#include "exchangesection.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/fileerror.h"
#include "platform/runtimeerror.h"

#include <QBuffer>
#include <QByteArrayMatcher>
#include <QFile>

#include <algorithm>

namespace bankexchange {

namespace {

constexpr qsizetype kLinesBetweenProgress = 4096;

[[noreturn]] void fail(qsizetype line, const QString &what)
{
    throw platform::RuntimeError(QStringLiteral("Строка %1: %2").arg(line).arg(what));
}

// Kinds compare without regard to case, with "ё" as "е" and blanks collapsed ("Платёжное поручение").
QString normalKind(QStringView kind)
{
    QString text = kind.toString().simplified().toLower();
    text.replace(u'ё', u'е');
    return text;
}

// QStringView::trimmed(), quicker on the Cyrillic letters most keys and values begin and end with.
bool isBlank(QChar c)
{
    return c.unicode() >= 0x400 && c.unicode() < 0x500 ? false : c.isSpace();
}

QStringView trimmed(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool isPaymentOrder(QStringView kind)
{
    return normalKind(kind) == u"платежное поручение";
}

class Reader {
public:
    Reader(QIODevice &device, const DocumentSink &sink) : m_lines(device), m_sink(sink) { }

    std::optional<ExchangeReport> read(const ReadProgress &progress);

private:
    enum class Where { Outside, PaymentOrder, OtherDocument, Balances };

    void line(qsizetype number, QStringView text);
    void startDocument(qsizetype number, QStringView kind);
    void endPaymentOrder();
    // A document section that stops before its "КонецДокумента" is left out.
    void dropOpenDocument(qsizetype number, const QString &why);
    void countOtherKind(QStringView kind);
    // Lines outside sections that cannot be read: the damaged end when no section follows.
    void flushStrayLines();

    ExchangeLines m_lines;
    const DocumentSink &m_sink;
    ExchangeReport m_report;
    Where m_where = Where::Outside;
    SectionValues m_values;
    std::optional<LineNote> m_refusal; // the section's first line that cannot be read
    QList<LineNote> m_stray;
    QStringList m_headerKinds;
    bool m_ended = false;
};

std::optional<ExchangeReport> Reader::read(const ReadProgress &progress)
{
    QString text;
    bool started = false;
    while (!m_ended && m_lines.next(text)) {
        const qsizetype number = m_lines.lineNumber();
        if (progress && number % kLinesBetweenProgress == 0 && !progress(m_lines.bytesRead(), m_lines.size()))
            return std::nullopt;
        const QStringView content = trimmed(text);
        if (content.isEmpty())
            continue;
        if (!started) {
            if (content != u"1CClientBankExchange")
                fail(number,
                    QStringLiteral("это не файл обмена с банком (нет строки «1CClientBankExchange»)"));
            started = true;
            continue;
        }
        line(number, content);
    }
    if (!started)
        fail(1, QStringLiteral("файл пуст"));
    if (!m_ended) {
        // The last complete section stands; whatever follows it is the damaged end.
        if (m_where == Where::PaymentOrder || m_where == Where::OtherDocument)
            m_report.damagedEnd = m_values.line();
        else
            m_report.damagedEnd = m_stray.isEmpty() ? m_lines.lineNumber() + 1 : m_stray.constFirst().line;
    } else {
        flushStrayLines();
    }
    if (progress)
        progress(m_lines.bytesRead(), m_lines.size());
    return m_report;
}

void Reader::line(qsizetype number, QStringView text)
{
    const qsizetype eq = text.indexOf(u'=');
    const QStringView key = eq < 0 ? text : trimmed(text.first(eq));
    const QStringView value = eq < 0 ? QStringView() : trimmed(text.sliced(eq + 1));

    // Most lines are a payment order's values: one look-up of the key, before the section lines.
    if (m_where == Where::PaymentOrder && eq >= 0) {
        if (const int k = SectionValues::keyOf(key); k >= 0) {
            m_values.set(k, value, number);
            return;
        }
    }
    if (key == u"СекцияДокумент") {
        dropOpenDocument(number, QStringLiteral("новый раздел до конца предыдущего"));
        startDocument(number, value);
    } else if (key == u"СекцияРасчСчет") {
        dropOpenDocument(number, QStringLiteral("новый раздел до конца предыдущего"));
        flushStrayLines();
        m_where = Where::Balances;
    } else if (key == u"КонецДокумента" && m_where == Where::PaymentOrder) {
        endPaymentOrder();
    } else if (key == u"КонецДокумента" && m_where == Where::OtherDocument) {
        m_where = Where::Outside;
    } else if (key == u"КонецРасчСчет" && m_where == Where::Balances) {
        m_where = Where::Outside;
    } else if (key == u"КонецФайла") {
        dropOpenDocument(number, QStringLiteral("раздел не закрыт до конца файла"));
        m_ended = true;
    } else if (m_where == Where::PaymentOrder) {
        if (eq < 0 && !m_refusal)
            m_refusal = LineNote { number, QStringLiteral("ожидается «Ключ=Значение»") };
    } else if (m_where == Where::Outside) {
        if (eq < 0)
            m_stray.append({ number, QStringLiteral("непонятная строка «%1» пропущена").arg(text.left(60)) });
        else if (key == u"Документ")
            m_headerKinds.append(value.toString());
    }
}

void Reader::startDocument(qsizetype number, QStringView kind)
{
    flushStrayLines();
    // A section without a kind is of the one kind the header lists.
    const QString given
        = kind.isEmpty() && m_headerKinds.size() == 1 ? m_headerKinds.constFirst() : kind.toString();
    if (isPaymentOrder(given)) {
        m_where = Where::PaymentOrder;
        m_values.start(number);
        m_refusal.reset();
    } else {
        m_where = Where::OtherDocument;
        m_values.start(number);
        countOtherKind(given.isEmpty() ? QStringLiteral("вид не указан") : given);
    }
}

void Reader::endPaymentOrder()
{
    m_where = Where::Outside;
    LineNote refusal;
    std::optional<ExchangeDocument> doc;
    if (m_refusal)
        refusal = *m_refusal;
    else
        doc = m_values.document(refusal, m_report.cut);
    if (!doc) {
        m_report.skipped.append(refusal);
        return;
    }
    ++m_report.documents;
    m_sink(*doc);
}

void Reader::dropOpenDocument(qsizetype number, const QString &why)
{
    if (m_where == Where::PaymentOrder)
        m_report.skipped.append(m_refusal.value_or(LineNote { number, why }));
    m_where = Where::Outside;
}

void Reader::countOtherKind(QStringView kind)
{
    const QString normal = normalKind(kind);
    for (OtherKind &other : m_report.otherKinds) {
        if (normalKind(other.kind) == normal) {
            ++other.count;
            return;
        }
    }
    m_report.otherKinds.append({ kind.toString(), 1 });
}

void Reader::flushStrayLines()
{
    m_report.skipped.append(m_stray);
    m_stray.clear();
}

} // namespace

std::optional<ExchangeReport> readExchange(
    QIODevice &device, const DocumentSink &sink, const ReadProgress &progress)
{
    Reader reader(device, sink);
    return reader.read(progress);
}

ExchangeContent readExchange(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ExchangeContent content;
    content.report
        = *readExchange(buffer, [&content](ExchangeDocument &doc) { content.documents.append(doc); });
    return content;
}

std::optional<ExchangeReport> loadExchange(
    const QString &path, const DocumentSink &sink, const ReadProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::openError(path, platform::FileAction::Read);
    return readExchange(file, sink, progress);
}

qsizetype countDocumentSections(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The end line in each code page a file may be in; a file is in one of them.
    const QString marker = QStringLiteral("КонецДокумента");
    const QList<QByteArrayMatcher> matchers = { QByteArrayMatcher(platform::cp1251::encode(marker)),
        QByteArrayMatcher(platform::cp866::encode(marker)), QByteArrayMatcher(marker.toUtf8()) };
    QList<qsizetype> counts(matchers.size());
    QList<qsizetype> looked = { 0, 1, 2 }; // the code pages the file may still be in
    constexpr qint64 kPiece = 1 << 20;
    const qsizetype overlap = marker.toUtf8().size() - 1;
    QByteArray piece;
    for (;;) {
        // The piece keeps the last bytes of the one before, so no end line is split unseen.
        const QByteArray more = file.read(kPiece);
        if (more.isEmpty())
            break;
        const qsizetype kept = std::min(overlap, piece.size());
        piece = piece.right(kept) + more;
        for (qsizetype m : std::as_const(looked)) {
            const qsizetype length = matchers.at(m).pattern().size();
            for (qsizetype at = matchers.at(m).indexIn(piece); at >= 0;
                 at = matchers.at(m).indexIn(piece, at + 1)) {
                if (at + length > kept)
                    ++counts[m];
            }
        }
        // Once an end line is found, the file's code page is known.
        if (looked.size() > 1
            && std::any_of(counts.cbegin(), counts.cend(), [](qsizetype n) { return n > 0; }))
            looked.removeIf([&counts](qsizetype m) { return counts.at(m) == 0; });
    }
    return *std::max_element(counts.cbegin(), counts.cend());
}

ExchangeContent loadExchange(const QString &path)
{
    ExchangeContent content;
    content.report
        = *loadExchange(path, [&content](ExchangeDocument &doc) { content.documents.append(doc); });
    return content;
}

} // namespace bankexchange
