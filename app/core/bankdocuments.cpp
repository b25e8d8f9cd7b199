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

QList<bankexchange::ExchangeDocument> documentsOfRows(printform::PrintForm &form, const gridtable::GridTable &reg,
                                                      const QList<int> &rows, const platform::Locale &locale)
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
                 const QList<bankexchange::ExchangeDocument> &documents, int digitCount,
                 const platform::Locale &locale, const workspace::AmountFormats &formats)
{
    int row = selectedRow;
    for (const bankexchange::ExchangeDocument &doc : documents) {
        const QString number = nextDocumentNumber(reg, digitCount);
        row = chooseNewRow(reg, row);
        for (const printform::Tar &block : form.blocks())
            form.SetBlockText(block.Alias, doc.fields.value(block.Alias));
        form.SetBlockText(QStringLiteral("<Nomer>"), number);
        form.SetBlockText(QString::fromUtf16(editor::dateAlias), platform::dateToStr(doc.date, locale));
        const QString amount = bankexchange::amountToExchange(doc.fields.value(QStringLiteral("<Сумма1>")));
        if (!amount.isEmpty())
            form.SetBlockText(QStringLiteral("<Сумма прописью>"), editor::amountInWords(amount.toDouble(), formats));
        form.BlocksToRow(reg, row);
    }
    return row;
}

} // namespace app
