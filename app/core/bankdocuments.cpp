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

namespace app {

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

int addDocuments(printform::PrintForm &form, gridtable::GridTable &reg, int selectedRow,
    const QList<bankexchange::ExchangeDocument> &documents, int digitCount, const platform::Locale &locale,
    const workspace::AmountFormats &formats)
{
    if (documents.isEmpty())
        return selectedRow;
    // The numbers and the free rows are found once for all documents, so a large import into a
    // large book stays linear. Each document takes the row a new document would: the last record
    // row without a number, else one appended.
    const qint64 firstNumber = nextDocumentNumber(reg, digitCount).toLongLong();
    QList<int> freeRows;
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (reg.cell(kNumberColumn, r).isEmpty())
            freeRows.append(r);
    }
    int row = selectedRow;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const bankexchange::ExchangeDocument &doc = documents.at(i);
        if (!freeRows.isEmpty()) {
            row = freeRows.takeLast();
        } else {
            reg.setRowCount(reg.rowCount() + 1);
            row = reg.rowCount() - 1;
        }
        for (const printform::Tar &block : form.blocks())
            form.SetBlockText(block.Alias, doc.fields.value(block.Alias));
        form.SetBlockText(QStringLiteral("<Nomer>"), formatDocumentNumber(firstNumber + i, digitCount));
        form.SetBlockText(QString::fromUtf16(editor::dateAlias), platform::dateToStr(doc.date, locale));
        const QString amount = bankexchange::amountToExchange(doc.fields.value(QStringLiteral("<Сумма1>")));
        if (!amount.isEmpty())
            form.SetBlockText(
                QStringLiteral("<Сумма прописью>"), editor::amountInWords(amount.toDouble(), formats));
        form.BlocksToRow(reg, row);
    }
    return row;
}

} // namespace app
