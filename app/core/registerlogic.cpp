// SPDX-License-Identifier: GPL-3.0-or-later
// Register rules that need no window: naming, numbering, row choice and deletion.
#include "registerlogic.h"

#include "platform/convert.h"

#include <algorithm>

namespace app {

using gridtable::GridTable;

QString columnNameFromAlias(const QString &alias)
{
    const qsizetype end = alias.indexOf(QLatin1Char('>'));
    return end > 0 ? alias.mid(1, end - 1) : QString();
}

bool nameColumns(GridTable &reg, const QStringList &blockAliases)
{
    static const QStringList hidden
        = { QStringLiteral("210"), QStringLiteral("252"), QStringLiteral("102"), QStringLiteral("35") };
    bool changed = false;
    for (int i = 0; i < blockAliases.size(); ++i) {
        QString name = columnNameFromAlias(blockAliases.at(i));
        if (name == QLatin1String("Nomer"))
            name = QStringLiteral("№");
        else if (name == QLatin1String("Data"))
            name = QStringLiteral("Дата ");
        else if (name == QStringLiteral("Сумма1"))
            name = QStringLiteral("Сумма");
        if (hidden.contains(name))
            reg.setColumnWidth(i, 0);
        // Every activation names the columns: an unchanged name costs nothing.
        if (i < reg.columnCount() && reg.cell(i, 0) != name) {
            reg.setCell(i, 0, name);
            changed = true;
        }
    }
    return changed;
}

int columnNamed(const GridTable &reg, const QString &name)
{
    for (int c = reg.columnCount() - 1; c >= 0; --c) {
        if (reg.cell(c, 0) == name)
            return c;
    }
    return -1;
}

qsizetype countDocuments(const GridTable &reg)
{
    qsizetype documents = 0;
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (!reg.cell(kNumberColumn, r).isEmpty())
            ++documents;
    }
    return documents;
}

QString nextDocumentNumber(const GridTable &reg, int digitCount)
{
    int largest = 0;
    for (int r = 1; r < reg.rowCount(); ++r) {
        const QStringView cell = reg.cell(kNumberColumn, r);
        if (!cell.isEmpty())
            largest = std::max(largest, platform::strToInt(cell.toString()));
    }
    return formatDocumentNumber(qint64(largest) + 1, digitCount);
}

QString formatDocumentNumber(qint64 number, int digitCount)
{
    return QString::number(number).rightJustified(digitCount, QLatin1Char('0'));
}

int chooseNewRow(GridTable &reg, int selectedRow)
{
    for (int r = 1; r < reg.rowCount(); ++r) {
        if (reg.cell(kNumberColumn, r).isEmpty())
            selectedRow = r;
    }
    if (!reg.cell(kNumberColumn, selectedRow).isEmpty()) {
        reg.setRowCount(reg.rowCount() + 1);
        selectedRow = reg.rowCount() - 1;
    }
    return selectedRow;
}

void deleteDocument(GridTable &reg, int selectedRow, const gridtable::Beep &beep)
{
    if (reg.rowCount() < 3) {
        for (int c = 0; c < reg.columnCount(); ++c)
            reg.setCell(c, 1, QString());
    } else {
        reg.deleteRow(selectedRow, beep);
    }
}

} // namespace app
