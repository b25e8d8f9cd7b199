// SPDX-License-Identifier: GPL-3.0-or-later
// Building the register view and taking rows out of it.
#include "registerview.h"

#include "registerlogic.h"

#include "requisites/amount.h"

#include <algorithm>

namespace app {

using gridtable::GridTable;

namespace {

// Per view column, the register column its shown field names, or -1.
QList<int> shownSources(const ViewFields &fields, const QStringList &captions, const GridTable &reg)
{
    // Entry i belongs to caption i, so one index serves both lists as long as the loop keeps the
    // order of the captions.
    QList<int> sources;
    for (const QString &caption : captions) {
        // The callers take the captions from these same fields through shownCaptions, so the
        // lookup finds an entry and its index can be used unchecked.
        const qsizetype field = findFieldByCaption(fields, caption);
        sources.append(columnNamed(reg, fields.at(field).name));
    }
    return sources;
}

QStringList shownCaptions(const ViewFields &fields)
{
    QStringList captions;
    for (const tpole &field : fields) {
        if (field.shown)
            captions.append(field.caption);
    }
    return captions;
}

// Row 1 always stays; a later row stays when one of the shown register columns has a text in it.
bool rowShown(const QList<int> &sources, const GridTable &reg, int row)
{
    // Row 1 passes before any cell is read. With no shown fields the sources are empty, any_of
    // gives false and row 1 is the only record row left.
    return row == 1 || std::any_of(sources.cbegin(), sources.cend(), [&](int source) {
        return !reg.cell(source, row).isEmpty();
    });
}

} // namespace

void rebuildView(GridTable &view, ViewRows &rows, ViewFields &fields, const GridTable &reg)
{
    // The old view is matched to the fields by header caption and not by position, so a width
    // follows its field when columns were moved or hidden. This has to run before the widths are
    // collected below. A header that names no field is passed over.
    for (int c = 0; c < view.columnCount(); ++c) {
        const qsizetype field = findFieldByCaption(fields, QStringView(view.cell(c, 0)).toString());
        if (field >= 0)
            fields[field].width = view.columnWidth(c);
    }

    const QStringList captions = shownCaptions(fields);
    QList<int> widths;
    // Same filter and same order as shownCaptions, so widths, captions and sources share the index
    // c in the loop that fills the columns.
    for (const tpole &field : std::as_const(fields)) {
        if (field.shown)
            widths.append(field.width);
    }
    const QList<int> sources = shownSources(fields, captions, reg);

    // Entry 0 ties the header rows together. If register rows 2 and 3 of rows 1 to 4 have no shown
    // text, the list becomes 0, 1, 4 and view row 2 shows register row 4.
    rows = { 0 };
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (rowShown(sources, reg, r))
            rows.append(r);
    }

    GridTable rebuilt(int(captions.size()), int(rows.size()));
    // The heights stay with the view's positions, as when the empty rows are deleted one by one.
    for (int r = 0; r < rebuilt.rowCount() && r < view.rowCount(); ++r)
        rebuilt.setRowHeight(r, view.rowHeight(r));
    // The view shows the register's own texts: no character is copied.
    for (int c = 0; c < captions.size(); ++c) {
        rebuilt.shareColumn(c, reg, sources.at(c), rows);
        // Comes after the sharing, because entry 0 of rows points at the register's own header and
        // the view needs the field's caption there.
        rebuilt.setCell(c, 0, captions.at(c));
        rebuilt.setColumnWidth(c, widths.at(c));
    }
    // Replaced last, since the row heights are still read from the old view above.
    view = std::move(rebuilt);
}

bool updateViewRow(
    GridTable &view, const ViewRows &rows, const ViewFields &fields, const GridTable &reg, int row)
{
    // Worked out afresh from the fields; a number of shown fields that differs from the view's
    // columns means the view predates them, and only a rebuild helps.
    const QList<int> sources = shownSources(fields, shownCaptions(fields), reg);
    if (sources.size() != view.columnCount() || row < 1 || row >= reg.rowCount())
        return false;
    const qsizetype shown = rows.indexOf(row);
    // The row is not in the view. That is still right while it has no shown text, so true is
    // returned with nothing to do; once it has a text, a rebuild must add it.
    if (shown < 1)
        return !rowShown(sources, reg, row);
    // The row lost its last shown text, so a rebuild would drop it. Register row 1 does not end
    // here, as rowShown accepts it even when empty.
    if (!rowShown(sources, reg, row))
        return false;
    for (int c = 0; c < view.columnCount(); ++c)
        view.setCell(c, int(shown), reg.cell(sources.at(c), row));
    return true;
}

QList<int> amountColumns(const GridTable &view, const ViewFields &fields)
{
    QList<int> columns;
    for (int c = 0; c < view.columnCount(); ++c) {
        const qsizetype field = findFieldByCaption(fields, view.cell(c, 0).toString());
        // Compared by the field's name, because the header holds only the caption, which may
        // differ from it.
        if (field >= 0 && fields.at(field).name == kAmountColumnName)
            columns.append(c);
    }
    return columns;
}

QString amountAsMoney(QStringView figures)
{
    const std::optional<qint64> kopecks = requisites::amountInKopecks(figures);
    return kopecks ? requisites::moneyText(*kopecks) : figures.toString();
}

namespace {

// "1 документ", "3 документа", "5 документов", "21 документ".
QString documentCount(qsizetype n)
{
    const qsizetype lastTwo = n % 100, last = n % 10;
    // The last two digits go first: 12 and 112 end in 2 but take "документов", while 22 takes
    // "документа". After that only the last digit counts.
    const char16_t *word = (lastTwo >= 11 && lastTwo <= 14) || last == 0 || last >= 5 ? u"документов"
        : last == 1                                                                   ? u"документ"
                                                                                      : u"документа";
    return QString::number(n) + u' ' + QString::fromUtf16(word);
}

} // namespace

QString selectionSummary(const GridTable &reg, const QList<int> &rows)
{
    const int amount = columnNamed(reg, kAmountColumnName);
    qsizetype documents = 0, unreadable = 0;
    qint64 total = 0;
    for (int row : rows) {
        // A row outside the records or without a number is not a document and counts nowhere.
        if (row < 1 || row >= reg.rowCount() || reg.cell(kNumberColumn, row).isEmpty())
            continue;
        ++documents;
        const QStringView figures = amount < 0 ? QStringView() : reg.cell(amount, row);
        const std::optional<qint64> kopecks = requisites::amountInKopecks(figures);
        // A blank amount, or a register without the amount column, still counts as a document but
        // neither adds to the total nor counts as unreadable. Three documents with 100,00, a blank
        // and a word give three documents, 100,00 in total and one unreadable.
        if (figures.trimmed().isEmpty())
            continue;
        if (kopecks)
            total += *kopecks;
        else
            ++unreadable;
    }
    if (documents == 0)
        return {};
    QString text
        = u"Выделено: " + documentCount(documents) + u" на сумму " + requisites::moneyText(total) + u" ₽";
    if (unreadable > 0)
        text += u"; сумма не читается: " + QString::number(unreadable);
    return text;
}

namespace {

// Takes view rows out as if one by one, each a row above the ones before: while the view has three
// rows or more the row goes, after that row 1 is emptied instead. The table changes once, at the end.
class RowRemoval {
public:
    // One flag per view row under its index at construction; the count of remaining rows includes
    // the header.
    explicit RowRemoval(const GridTable &view) : m_gone(view.rowCount(), false), m_remaining(view.rowCount())
    {
    }

    void take(int row)
    {
        // Two remaining rows are the header and one record row, which is emptied and not deleted.
        // With four rows, taking 3, 2 and 1 marks rows 3 and 2, bringing the count to 2, and the
        // last call only sets the flag.
        if (m_remaining < 3) {
            m_emptyFirstRow = true;
        } else if (row > 0 && row < m_remaining) {
            // The index needs no shift, because rows are taken from the bottom up and those gone
            // so far all lay below this one.
            m_gone[row] = true;
            --m_remaining;
        }
    }

    void apply(GridTable &view, ViewRows &rows) const
    {
        view.deleteRows([this](int row) { return m_gone.at(row); });
        ViewRows kept;
        kept.reserve(m_remaining);
        // Filters by the same original indices as the deletion above, so the list and the table
        // stay in step. Entries beyond the flags are kept.
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (r >= m_gone.size() || !m_gone.at(r))
                kept.append(rows.at(r));
        }
        rows = std::move(kept);
        // Done after the deletion, when index 1 means the row that survived.
        if (m_emptyFirstRow) {
            for (int c = 0; c < view.columnCount(); ++c)
                view.setCell(c, 1, QString());
        }
    }

private:
    QList<bool> m_gone;
    int m_remaining;
    bool m_emptyFirstRow = false;
};

} // namespace

void removeViewRows(GridTable &view, ViewRows &rows, int top, int bottom)
{
    RowRemoval removal(view);
    // Bottom to top, as RowRemoval requires; going down, its indices would no longer match the
    // rows left.
    for (int r = bottom; r >= top; --r)
        removal.take(r);
    removal.apply(view, rows);
}

void hideRowsWithoutTax(GridTable &view, ViewRows &rows, const GridTable &reg)
{
    const int tax = columnNamed(reg, kTaxColumnName);
    RowRemoval removal(view);
    for (int r = view.rowCount() - 1; r >= 1; --r) {
        // Neither the view nor the list changes before apply, so r still finds its own register
        // row here.
        if (reg.cell(tax, registerRowOf(rows, r)).isEmpty())
            removal.take(r);
    }
    removal.apply(view, rows);
}

} // namespace app
