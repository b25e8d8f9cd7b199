// SPDX-License-Identifier: GPL-3.0-or-later
// The register's documents as the bank exchange sees them, both ways.
#pragma once

#include "exchangereading.h"

#include "bankexchange/exchangedocument.h"
#include "bankexchange/exchangereader.h"

#include "gridtable/gridtable.h"
#include "platform/locale.h"
#include "printform/printform.h"
#include "requisites/documentcheck.h"
#include "workspace/settings.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace app {

// The documents of the given register rows, in that order; rows with an empty number cell are
// skipped. form is the loaded print form; its blocks name the register's columns.
QList<bankexchange::ExchangeDocument> documentsOfRows(printform::PrintForm &form,
    const gridtable::GridTable &reg, const QList<int> &rows, const platform::Locale &locale);

// Every record row of the register, in its order.
QList<int> allRows(const gridtable::GridTable &reg);

// Adds a bank file's documents to the register one at a time, as they are read, each in the row a
// new document takes: the last record row without a number, else one appended. A document keeps
// the number the file gives it; one without a number takes the book's next. Its amount in words is
// written as the editor writes it, and the requisite checks run on it.
class DocumentImport {
public:
    DocumentImport(const printform::PrintForm &form, gridtable::GridTable &reg, int digitCount,
        const platform::Locale &locale, const workspace::AmountFormats &formats,
        requisites::BikKnown bikKnown);

    // Finds the document's amount in words and runs the requisite checks on it. It touches nothing
    // add() changes, so that another thread may do it while add() runs.
    void prepare(ReadDocument &read) const;
    // Adds a prepared document: the register has it after finish(), or after a few hundred more.
    void add(ReadDocument read);
    void add(bankexchange::ExchangeDocument doc);
    // Makes room for that many more documents at once.
    void expect(qsizetype documents);
    // Ends the import; returns the last row written, or selectedRow when none was.
    int finish(int selectedRow);
    // Puts the register back as it was before the first document.
    void undo();

    qsizetype added() const { return m_added; }
    qsizetype withWarnings() const { return m_withWarnings; }
    // Documents without a number of their own that took the book's next one.
    qsizetype numbered() const { return m_numbered; }

private:
    // A document read and checked, waiting with its row to be written into the register.
    struct Pending {
        int row;
        bankexchange::ExchangeDocument document;
        QString number;
        QString date;
        QString words;
    };
    // Documents are written into the register a few hundred at a time.
    static constexpr qsizetype kPendingDocuments = 256;

    int takeRow();
    void writePending();

    gridtable::GridTable &m_reg;
    int m_digitCount;
    const platform::Locale &m_locale;
    const workspace::AmountFormats m_formats;
    requisites::BikKnown m_bikKnown;
    int m_columnCount = 0;
    const int m_numberField = bankexchange::fieldOf(u"<Nomer>");
    const int m_amountField = bankexchange::fieldOf(u"<Сумма1>");
    QList<QList<int>> m_fieldColumns = QList<QList<int>>(
        bankexchange::kFieldCount); // the register's columns by the document fields of their blocks
    QList<int> m_numberColumns, m_dateColumns, m_wordsColumns;
    bool m_wantsWords = false; // set before any document is prepared
    QHash<QDate, QString> m_dateTexts; // a statement's documents share few dates
    qint64 m_nextNumber = 0;
    QList<Pending> m_pending;
    QList<int> m_freeRows;
    QList<std::pair<int, QStringList>> m_reused; // free rows written over, with their cells before
    int m_rowsBefore = 0;
    int m_usedRows = 0; // rows up to the last one appended
    int m_lastRow = -1;
    qsizetype m_added = 0;
    qsizetype m_withWarnings = 0;
    qsizetype m_numbered = 0;
};

// Reads the bank file at path into import, with room made for its documents first; progress as
// bankexchange::loadExchange takes it, called on this thread. The file is read, and its documents
// prepared (import.prepare), on threads of their own; what they throw is thrown here.
std::optional<bankexchange::ExchangeReport> importExchange(
    const QString &path, DocumentImport &import, const bankexchange::ReadProgress &progress = {});

} // namespace app
