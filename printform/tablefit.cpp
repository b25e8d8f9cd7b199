// SPDX-License-Identifier: GPL-3.0-or-later
// Column and row fitting of tables.
#include "tablefit.h"

#include "printform.h"

#include "platform/convert.h"

#include <QList>

#include <functional>

namespace printform::rendering {
namespace {

// Grows columns and rows to hold their biggest cell and moves later cells along. fitTable gathers
// the table's cells, then runs fitAxis once for columns and once for rows, with an Axis naming the
// properties and index range of each pass. Sizes and offsets are form units kept as property text,
// while cell extents are device units, so unitsFor converts a needed extent back to form units.
struct Axis {
    QString sizePrefix; // "ColWidth[" or "RowHeight["
    QString countName; // "ColCount" or "RowCount"
    int first; // the first index fitted
    int lastBelowCount; // the last index fitted is count - lastBelowCount
    QString offsetName; // "ParentX" or "ParentY"
    qint32 Tobects::*size;
    bool horizontal;
};

// The fewest form units that reach pixels at this scale; size units give scaledSize pixels.
int unitsFor(int pixels, int size, int scaledSize, const std::function<int(int)> &scaled)
{
    // The proportional guess may miss by rounding, so the loops correct it: 200 pixels at 100
    // units for 150 pixels starts at 133, and goes to 134 if 133 scales to 199.
    int units = scaledSize > 0 ? int(qint64(pixels) * size / scaledSize) : pixels;
    while (units > 0 && scaled(units - 1) >= pixels)
        --units;
    while (scaled(units) < pixels)
        ++units;
    return units;
}

// Goes through the indexes in ascending order, since each growth changes the start of every later
// span; sizes and the cells' offsets are updated together to stay in step.
void fitAxis(
    PrintForm &form, int table, const QList<int> &cells, const Axis &axis, const GeometryScale &scale)
{
    const int count = platform::strToInt(form.GetProp(table, axis.countName));
    QMap<int, int> sizes = indexedValues(form, table, axis.sizePrefix);
    const std::function<int(int)> scaled = [&](int u) { return axis.horizontal ? scale.x(u) : scale.y(u); };
    // Only indexes written in the form take part; between them a missing entry counts -1.
    const QList<int> indexes = sizes.keys();
    for (qsizetype k = 0; k < indexes.size(); ++k) {
        const int index = indexes.at(k);
        if (index < axis.first || index > count - axis.lastBelowCount)
            continue;
        // With entries 0, 1 and 3 written as 10, 50 and 40, index 3 has k = 2, so start is -1 + 10
        // + 50 = 59.
        qint64 start = -(index - k);
        for (qsizetype before = 0; before < k; ++before)
            start += sizes.value(indexes.at(before));
        const int size = sizes.value(index);
        QList<int> members;
        int widest = scaled(size);
        for (const int cell : cells) {
            // Read again for each index, because growing an earlier one may have moved the cell.
            const int offset = platform::strToInt(form.GetProp(cell, axis.offsetName));
            if (offset >= start && offset < start + size) {
                members.append(cell);
                widest = qMax(widest, form.objects().at(cell).*axis.size);
            }
        }
        if (widest <= scaled(size))
            continue;
        const int grown = unitsFor(widest, size, scaled(size), scaled);
        sizes.insert(index, grown);
        form.SetProp(table, axis.sizePrefix + QString::number(index) + u']', QString::number(grown));
        for (const int cell : members)
            form.objects()[cell].*axis.size = widest;
        // Members begin before the old end and stay put. If the span 59 to 99 grows from 40 to 55,
        // a cell at 99 moves to 114.
        for (const int cell : cells) {
            const int offset = platform::strToInt(form.GetProp(cell, axis.offsetName));
            if (offset >= start + size)
                form.SetProp(cell, axis.offsetName, QString::number(offset + grown - size));
        }
    }
}

} // namespace

QMap<int, int> indexedValues(const PrintForm &form, int object, const QString &prefix)
{
    QMap<int, int> values;
    for (const TVars &prop : form.objects().at(object).Props) {
        const qsizetype digits = prop.Name.size() - prefix.size() - 1;
        if (digits <= 0 || !prop.Name.startsWith(prefix) || !prop.Name.endsWith(u']'))
            continue;
        bool ok = false;
        const int n = QStringView(prop.Name).mid(prefix.size(), digits).toInt(&ok);
        // Comparing lengths accepts only the plain spelling of a number: "03" parses to 3 but has
        // two characters, so it is skipped.
        if (ok && n >= 0 && QString::number(n).size() == digits)
            values.insert(n, platform::strToInt(prop.Value));
    }
    return values;
}

void fitTable(PrintForm &form, int table, const GeometryScale &scale)
{
    QList<int> cells;
    for (int j = 0; j < form.objects().size(); ++j) {
        const QString &kind = form.objects().at(j).Kind;
        if (j != table && (kind == u"Tmemo" || kind == u"Tlabel")
            && form.GetProp(j, QStringLiteral("Parent")).trimmed() == QString::number(table))
            cells.append(j);
    }
    if (cells.isEmpty())
        return;
    // Columns run from 1 to the count, rows from 0 to the count less 1.
    fitAxis(form, table, cells,
        { QStringLiteral("ColWidth["), QStringLiteral("ColCount"), 1, 0, QStringLiteral("ParentX"),
            &Tobects::Width, true },
        scale);
    fitAxis(form, table, cells,
        { QStringLiteral("RowHeight["), QStringLiteral("RowCount"), 0, 1, QStringLiteral("ParentY"),
            &Tobects::Height, false },
        scale);
}

} // namespace printform::rendering
