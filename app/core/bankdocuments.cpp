// SPDX-License-Identifier: GPL-3.0-or-later
// Register rows to exchange documents through the print form's blocks, and new rows from them.
#include "bankdocuments.h"

#include "registerlogic.h"

#include "bankexchange/amount.h"
#include "editor/amounttext.h"
#include "editor/fieldmap.h"
#include "platform/dateconvert.h"
#include "platform/datetimeformat.h"
#include "workspace/settings.h"

#include <limits>

namespace app {

namespace {

// A number the book can count on: digits only, few enough for a whole number.
bool isWholeNumber(const QString &number)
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
    QStringList aliases;
    for (const printform::Tar &block : form.blocks())
        aliases.append(block.Alias);
    // The documents share one table of the form's aliases, so the writer finds each block once.
    const bankexchange::BlockTexts blocks(aliases);
    QList<bankexchange::ExchangeDocument> documents;
    for (int row : rows) {
        if (row < 1 || row >= reg.rowCount() || reg.cell(kNumberColumn, row).isEmpty())
            continue;
        form.RowToBlocks(reg, row);
        bankexchange::ExchangeDocument doc { blocks, {} };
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
        else
            m_columns.insert(block.Alias, c);
    }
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

void DocumentImport::add(const bankexchange::ExchangeDocument &doc)
{
    const int row = takeRow();
    QString number = doc.fields.value(QStringLiteral("<Nomer>"));
    if (isWholeNumber(number)) {
        m_nextNumber = std::max(m_nextNumber, number.toLongLong() + 1);
    } else {
        number = formatDocumentNumber(m_nextNumber++, m_digitCount);
        ++m_numbered;
    }
    for (auto field = doc.fields.cbegin(); field != doc.fields.cend(); ++field) {
        for (auto c = m_columns.constFind(field.key()); c != m_columns.cend() && c.key() == field.key(); ++c)
            m_reg.setCell(*c, row, field.value());
    }
    for (int c : std::as_const(m_numberColumns))
        m_reg.setCell(c, row, number);
    auto date = m_dateTexts.find(doc.date);
    if (date == m_dateTexts.end())
        date = m_dateTexts.insert(doc.date, platform::dateToStr(doc.date, m_locale));
    for (int c : std::as_const(m_dateColumns))
        m_reg.setCell(c, row, *date);
    const QString amount = bankexchange::amountToExchange(doc.fields.value(QStringLiteral("<Сумма1>")));
    if (!amount.isEmpty()) {
        for (int c : std::as_const(m_wordsColumns))
            m_reg.setCell(c, row, editor::amountInWords(amount.toDouble(), m_formats));
    }
    const auto text = [&doc](const QString &alias) { return doc.fields.value(alias); };
    if (!requisites::checkDocument(text, m_bikKnown).isEmpty())
        ++m_withWarnings;
    m_lastRow = row;
    ++m_added;
}

void DocumentImport::expect(qsizetype documents)
{
    const qsizetype rows = m_usedRows + std::max<qsizetype>(documents - m_freeRows.size(), 0);
    if (rows > m_reg.rowCount() && rows < std::numeric_limits<int>::max())
        m_reg.setRowCount(int(rows));
}

int DocumentImport::finish(int selectedRow)
{
    m_reg.setRowCount(m_usedRows);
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
    m_added = m_withWarnings = m_numbered = 0;
    m_lastRow = -1;
}

std::optional<bankexchange::ExchangeReport> importExchange(
    const QString &path, DocumentImport &import, const bankexchange::ReadProgress &progress)
{
    // Room for every section at once: the register is laid out anew only while it is small, and
    // once more at the end when some sections were not payment orders.
    import.expect(bankexchange::countDocumentSections(path));
    return bankexchange::loadExchange(
        path, [&import](bankexchange::ExchangeDocument &doc) { import.add(doc); }, progress);
}

} // namespace app
