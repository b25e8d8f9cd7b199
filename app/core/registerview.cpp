// Building the register view and taking rows out of it.
#include "registerview.h"

#include "registerlogic.h"

namespace app {

using gridtable::GridTable;

void rebuildView(GridTable &view, ViewRows &rows, ViewFields &fields, const GridTable &reg)
{
    for (int c = 0; c < view.columnCount(); ++c) {
        const qsizetype field = findFieldByCaption(fields, QStringView(view.cell(c, 0)).toString());
        if (field >= 0)
            fields[field].width = view.columnWidth(c);
    }

    QList<int> sources;  // per view column, the register column shown, or -1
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

    GridTable rebuilt(int(captions.size()), reg.rowCount());
    for (int r = 0; r < reg.rowCount() && r < view.rowCount(); ++r)
        rebuilt.setRowHeight(r, view.rowHeight(r));
    for (int c = 0; c < captions.size(); ++c) {
        rebuilt.setCell(c, 0, captions.at(c));
        rebuilt.setColumnWidth(c, widths.at(c));
        if (sources.at(c) < 0)
            continue;
        for (int r = 1; r < reg.rowCount(); ++r)
            rebuilt.setCell(c, r, QStringView(reg.cell(sources.at(c), r)).toString());
    }
    rows.clear();
    for (int r = 0; r < rebuilt.rowCount(); ++r)
        rows.append(r);
    for (int r = rebuilt.rowCount() - 1; r > 1; --r) {
        bool empty = true;
        for (int c = 0; c < rebuilt.columnCount() && empty; ++c)
            empty = rebuilt.cell(c, r).isEmpty();
        if (empty) {
            rebuilt.deleteRow(r, {});
            rows.removeAt(r);
        }
    }
    view = std::move(rebuilt);
}

void removeViewRows(GridTable &view, ViewRows &rows, int top, int bottom)
{
    for (int r = bottom; r >= top; --r) {
        if (view.rowCount() < 3) {
            for (int c = 0; c < view.columnCount(); ++c)
                view.setCell(c, 1, QString());
        } else if (r > 0 && r < view.rowCount()) {
            view.deleteRow(r, {});
            if (r < rows.size())
                rows.removeAt(r);
        }
    }
}

void hideRowsWithoutTax(GridTable &view, ViewRows &rows, const GridTable &reg)
{
    const int tax = columnNamed(reg, kTaxColumnName);
    for (int r = view.rowCount() - 1; r >= 1; --r) {
        if (reg.cell(tax, registerRowOf(rows, r)).isEmpty())
            removeViewRows(view, rows, r, r);
    }
}

} // namespace app
