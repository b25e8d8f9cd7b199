// SPDX-License-Identifier: GPL-3.0-or-later
// Register rows to exchange documents through the print form's blocks, and new rows from them.
#include "bankdocuments.h"

#include "exchangereading.h"
#include "registerlogic.h"

#include "editor/amounttext.h"
#include "editor/fieldmap.h"
#include "platform/dateconvert.h"
#include "platform/datetimeformat.h"
#include "requisites/amount.h"
#include "workspace/settings.h"

#include <limits>

namespace app {

namespace {

// A number the book can count on: digits only, few enough for a whole number.
bool isWholeNumber(QStringView number)
{
    constexpr qsizetype kMostDigits = 18;
    if (number.isEmpty() || number.size() > kMostDigits)
        return false;
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QList<bankexchange::ExchangeDocument> documentsOfRows(printform::PrintForm &form,
    const gridtable::GridTable &reg, const QList<int> &rows, const platform::Locale &locale)
{
    const QString dateAlias = QString::fromUtf16(editor::dateAlias);
    QList<bankexchange::ExchangeDocument> documents;
    for (int row : rows) {
        if (row < 1 || row >= reg.rowCount() || reg.cell(kNumberColumn, row).isEmpty())
            continue;
        form.RowToBlocks(reg, row);
        bankexchange::ExchangeDocument doc;
        for (const printform::Tar &block : form.blocks()) {
            QString text;
            form.GetBlockText(block.Alias, text);
            doc.fields.insert(block.Alias, text);
        }
        const QString date = doc.fields.value(dateAlias);
        doc.date = date.isEmpty() ? QDate() : platform::strToDate(date, locale);
        documents.append(doc);
    }
    return documents;
}

QList<int> allRows(const gridtable::GridTable &reg)
{
    QList<int> rows;
    for (int r = 1; r < reg.rowCount(); ++r)
        rows.append(r);
    return rows;
}

DocumentImport::DocumentImport(const printform::PrintForm &form, gridtable::GridTable &reg, int digitCount,
    const platform::Locale &locale, const workspace::AmountFormats &formats, requisites::BikKnown bikKnown)
    : m_reg(reg), m_digitCount(digitCount), m_locale(locale), m_formats(formats),
      m_bikKnown(std::move(bikKnown)), m_nextNumber(nextDocumentNumber(reg, digitCount).toLongLong()),
      m_rowsBefore(reg.rowCount()), m_usedRows(reg.rowCount())
{
    // Block k fills register column k, as the editor's documents do.
    const QString number = QStringLiteral("<Nomer>");
    const QString words = QStringLiteral("<Сумма прописью>");
    for (const printform::Tar &block : form.blocks()) {
        const int c = m_columnCount++;
        if (block.Alias == number)
            m_numberColumns.append(c);
        else if (block.Alias == editor::dateAlias)
            m_dateColumns.append(c);
        else if (block.Alias == words)
            m_wordsColumns.append(c);
        else if (const int field = bankexchange::fieldOf(block.Alias); field >= 0)
            m_fieldColumns[field].append(c);
    }
    m_wantsWords = !m_wordsColumns.isEmpty();
    // The free rows are found once for all documents, so a large import into a large book stays linear.
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (reg.cell(kNumberColumn, r).isEmpty())
            m_freeRows.append(r);
    }
}

int DocumentImport::takeRow()
{
    if (m_added == 0 && m_reg.columnCount() < m_columnCount)
        m_reg.setColumnCount(m_columnCount);
    if (!m_freeRows.isEmpty()) {
        const int row = m_freeRows.takeLast();
        QStringList cells;
        for (int c = 0; c < m_reg.columnCount(); ++c)
            cells.append(m_reg.cell(c, row).toString());
        m_reused.append({ row, cells });
        for (int c = 0; c < m_reg.columnCount(); ++c)
            m_reg.setCell(c, row, QString());
        return row;
    }
    // Rows are added in batches, since every change of the row count lays the table out anew.
    if (m_usedRows >= m_reg.rowCount())
        m_reg.setRowCount(std::max(m_reg.rowCount() + 1024, m_reg.rowCount() / 2 * 3));
    return m_usedRows++;
}

void DocumentImport::prepare(ReadDocument &read) const
{
    // Kopecks over a hundred are the nearest double to the amount, as its decimal text would read.
    const std::optional<qint64> kopecks
        = requisites::amountInKopecks(read.document.fields.view(m_amountField));
    if (kopecks && m_wantsWords)
        read.words = editor::amountInWords(double(*kopecks) / 100, m_formats);
    // The document outlives the checks, so its texts are lent to them without a copy.
    const auto text = [&read](const QString &alias) {
        const QStringView view = read.document.fields.view(alias);
        return QString::fromRawData(view.data(), view.size());
    };
    read.warned = !requisites::checkDocument(text, m_bikKnown).isEmpty();
}

void DocumentImport::add(bankexchange::ExchangeDocument doc)
{
    ReadDocument read { std::move(doc), {}, false };
    prepare(read);
    add(std::move(read));
}

void DocumentImport::add(ReadDocument read)
{
    Pending pending { takeRow(), std::move(read.document), {}, {}, std::move(read.words) };
    const bankexchange::ExchangeDocument &document = pending.document;
    const QStringView number = document.fields.view(m_numberField);
    if (isWholeNumber(number)) {
        m_nextNumber = std::max(m_nextNumber, number.toLongLong() + 1);
        pending.number = number.toString();
    } else {
        pending.number = formatDocumentNumber(m_nextNumber++, m_digitCount);
        ++m_numbered;
    }
    auto date = m_dateTexts.find(document.date);
    if (date == m_dateTexts.end())
        date = m_dateTexts.insert(document.date, platform::dateToStr(document.date, m_locale));
    pending.date = *date;
    if (read.warned)
        ++m_withWarnings;
    m_lastRow = pending.row;
    ++m_added;
    if (m_pending.isEmpty())
        m_pending.reserve(kPendingDocuments);
    m_pending.append(std::move(pending));
    if (m_pending.size() == kPendingDocuments)
        writePending();
}

// Column after column: a column's cells lie together, a row's across the whole table.
void DocumentImport::writePending()
{
    for (int field = 0; field < bankexchange::kFieldCount; ++field) {
        for (int c : m_fieldColumns.at(field)) {
            for (const Pending &p : std::as_const(m_pending)) {
                // The row's cells are empty, so only the fields with text are written.
                if (const QStringView text = p.document.fields.view(field); !text.isEmpty())
                    m_reg.setCell(c, p.row, text);
            }
        }
    }
    const auto write = [this](const QList<int> &columns, QString Pending::*text) {
        for (int c : columns) {
            for (const Pending &p : std::as_const(m_pending))
                m_reg.setCell(c, p.row, p.*text);
        }
    };
    write(m_numberColumns, &Pending::number);
    write(m_dateColumns, &Pending::date);
    write(m_wordsColumns, &Pending::words);
    m_pending.clear();
}

void DocumentImport::expect(qsizetype documents)
{
    const qsizetype rows = m_usedRows + std::max<qsizetype>(documents - m_freeRows.size(), 0);
    if (rows > m_reg.rowCount() && rows < std::numeric_limits<int>::max())
        m_reg.setRowCount(int(rows));
}

int DocumentImport::finish(int selectedRow)
{
    writePending();
    // Room was made for every section; those that were not payment orders leave rows over, cut off
    // in place so that a large register is not held twice.
    m_reg.trimRows(m_usedRows);
    return m_lastRow < 0 ? selectedRow : m_lastRow;
}

void DocumentImport::undo()
{
    for (const auto &[row, cells] : std::as_const(m_reused)) {
        for (int c = 0; c < int(cells.size()); ++c)
            m_reg.setCell(c, row, cells.at(c));
    }
    m_reg.setRowCount(m_rowsBefore);
    m_reused.clear();
    m_pending.clear();
    m_added = m_withWarnings = m_numbered = 0;
    m_lastRow = -1;
}

std::optional<bankexchange::ExchangeReport> importExchange(
    const QString &path, DocumentImport &import, const bankexchange::ReadProgress &progress)
{
    // The file is read, and its documents made and checked, on threads of their own while this one
    // writes them into the register; it waits for them no longer than keeps the progress answering.
    constexpr std::chrono::milliseconds kLongestWait(50);
    ExchangeReading reading(path, [&import](ReadDocument &read) { import.prepare(read); });
    // Room for every section at once: the register is laid out anew only while it is small, and
    // once more at the end when some sections were not payment orders.
    import.expect(bankexchange::countDocumentSections(path));
    ExchangeReading::Batch batch;
    while (reading.take(batch, kLongestWait)) {
        for (ReadDocument &read : batch)
            import.add(std::move(read));
        if (progress && !progress(reading.bytesRead(), reading.size()))
            return std::nullopt;
    }
    const std::optional<bankexchange::ExchangeReport> report = reading.report();
    if (progress)
        progress(reading.bytesRead(), reading.size());
    return report;
}

} // namespace app
