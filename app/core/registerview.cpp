// SPDX-License-Identifier: GPL-3.0-or-later
// Building the register view and taking rows out of it.
#include "registerview.h"

#include "registerlogic.h"

#include "requisites/amount.h"

#include <algorithm>

namespace app {

using gridtable::GridTable;

void rebuildView(GridTable &view, ViewRows &rows, ViewFields &fields, const GridTable &reg)
{
    for (int c = 0; c < view.columnCount(); ++c) {
        const qsizetype field = findFieldByCaption(fields, QStringView(view.cell(c, 0)).toString());
        if (field >= 0)
            fields[field].width = view.columnWidth(c);
    }

    QList<int> sources; // per view column, the register column shown, or -1
    QStringList captions;
    QList<int> widths;
    for (const tpole &field : std::as_const(fields)) {
        if (!field.shown)
            continue;
        captions.append(field.caption);
        widths.append(field.width);
    }
    for (const QString &caption : std::as_const(captions)) {
        const qsizetype field = findFieldByCaption(fields, caption);
        sources.append(columnNamed(reg, fields.at(field).name));
    }

    // Row 1 always stays; a later row stays when one of the shown register columns has a text in it.
    rows = { 0 };
    if (reg.rowCount() > 1)
        rows.append(1);
    for (int r = 2; r < reg.rowCount(); ++r) {
        if (std::any_of(
                sources.cbegin(), sources.cend(), [&](int source) { return !reg.cell(source, r).isEmpty(); }))
            rows.append(r);
    }

    GridTable rebuilt(int(captions.size()), int(rows.size()));
    // The heights stay with the view's positions, as when the empty rows are deleted one by one.
    for (int r = 0; r < rebuilt.rowCount() && r < view.rowCount(); ++r)
        rebuilt.setRowHeight(r, view.rowHeight(r));
    // The view shows the register's own texts: no character is copied.
    for (int c = 0; c < captions.size(); ++c) {
        rebuilt.shareColumn(c, reg, sources.at(c), rows);
        rebuilt.setCell(c, 0, captions.at(c));
        rebuilt.setColumnWidth(c, widths.at(c));
    }
    view = std::move(rebuilt);
}

QList<int> amountColumns(const GridTable &view, const ViewFields &fields)
{
    QList<int> columns;
    for (int c = 0; c < view.columnCount(); ++c) {
        const qsizetype field = findFieldByCaption(fields, view.cell(c, 0).toString());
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
        if (row < 1 || row >= reg.rowCount() || reg.cell(kNumberColumn, row).isEmpty())
            continue;
        ++documents;
        const QStringView figures = amount < 0 ? QStringView() : reg.cell(amount, row);
        const std::optional<qint64> kopecks = requisites::amountInKopecks(figures);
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
    explicit RowRemoval(const GridTable &view) : m_gone(view.rowCount(), false), m_remaining(view.rowCount())
    {
    }

    void take(int row)
    {
        if (m_remaining < 3) {
            m_emptyFirstRow = true;
        } else if (row > 0 && row < m_remaining) {
            m_gone[row] = true;
            --m_remaining;
        }
    }

    void apply(GridTable &view, ViewRows &rows) const
    {
        view.deleteRows([this](int row) { return m_gone.at(row); });
        ViewRows kept;
        kept.reserve(m_remaining);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (r >= m_gone.size() || !m_gone.at(r))
                kept.append(rows.at(r));
        }
        rows = std::move(kept);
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
    for (int r = bottom; r >= top; --r)
        removal.take(r);
    removal.apply(view, rows);
}

void hideRowsWithoutTax(GridTable &view, ViewRows &rows, const GridTable &reg)
{
    const int tax = columnNamed(reg, kTaxColumnName);
    RowRemoval removal(view);
    for (int r = view.rowCount() - 1; r >= 1; --r) {
        if (reg.cell(tax, registerRowOf(rows, r)).isEmpty())
            removal.take(r);
    }
    removal.apply(view, rows);
}

} // namespace app
