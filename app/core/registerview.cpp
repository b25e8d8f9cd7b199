// SPDX-License-Identifier: GPL-3.0-or-later
// Building the register view and taking rows out of it.
#include "registerview.h"

#include "registerlogic.h"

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
