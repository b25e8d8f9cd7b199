// Register rules that need no window: naming, numbering, row choice, deletion and the sorts.
#include "registerlogic.h"

#include "platform/convert.h"
#include "platform/cp1251.h"
#include "platform/dateconvert.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <variant>

namespace app {

using gridtable::GridTable;

QString columnNameFromAlias(const QString &alias)
{
    const qsizetype end = alias.indexOf(QLatin1Char('>'));
    return end > 0 ? alias.mid(1, end - 1) : QString();
}

void nameColumns(GridTable &reg, const QStringList &blockAliases)
{
    static const QStringList hidden = {QStringLiteral("210"), QStringLiteral("252"), QStringLiteral("102"),
                                       QStringLiteral("35")};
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
        reg.setCell(i, 0, name);
    }
}

int columnNamed(const GridTable &reg, const QString &name)
{
    for (int c = reg.columnCount() - 1; c >= 0; --c) {
        if (reg.cell(c, 0) == name)
            return c;
    }
    return -1;
}

QString nextDocumentNumber(const GridTable &reg, int digitCount)
{
    int largest = 0;
    for (int r = 1; r < reg.rowCount(); ++r) {
        const QStringView cell = reg.cell(kNumberColumn, r);
        if (!cell.isEmpty())
            largest = std::max(largest, platform::strToInt(cell.toString()));
    }
    return QString::number(qint64(largest) + 1).rightJustified(digitCount, QLatin1Char('0'));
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

namespace {

using Key = std::variant<int, QDate, QByteArray>;

// The recipient sort compares the Windows-1251 codes, a prefix being smaller.
bool codesGreater(const QByteArray &a, const QByteArray &b)
{
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

struct SortRule
{
    int column;
    Key start;
};

SortRule ruleFor(const GridTable &reg, SortKey key)
{
    switch (key) {
    case SortKey::Number:
        return {kNumberColumn, 0};
    case SortKey::Date:
        return {kDateColumn, QDate(1899, 12, 30)};  // the run time's date zero
    case SortKey::Recipient:
        return {columnNamed(reg, QStringLiteral("Получатель")), QByteArray()};
    case SortKey::Tax:
        return {columnNamed(reg, kTaxColumnName), 0};
    }
    return {kNumberColumn, 0};
}

Key keyOf(QStringView cellText, const Key &kind, const platform::Locale &locale)
{
    const QString cell = cellText.toString();
    if (std::holds_alternative<int>(kind))
        return platform::strToInt(cell);
    if (std::holds_alternative<QDate>(kind))
        return platform::strToDate(cell, locale);
    return platform::cp1251::encode(cell);
}

// Numbers and dates sort ascending, texts descending.
bool beats(const Key &candidate, const Key &k)
{
    if (const auto *text = std::get_if<QByteArray>(&candidate))
        return codesGreater(*text, std::get<QByteArray>(k));
    return candidate < k;
}

void exchangeRows(GridTable &reg, int a, int b)
{
    if (a == b)
        return;
    for (int c = 0; c < reg.columnCount(); ++c) {
        const QString first = QStringView(reg.cell(c, a)).toString();
        reg.setCell(c, a, QStringView(reg.cell(c, b)).toString());
        reg.setCell(c, b, first);
    }
}

} // namespace

// Before each position the running key k takes that row's key when it has one; among the rows
// from there on, each non-empty key that strictly beats k becomes the candidate and the new k.
// Rows with an empty key thus stay where the running key leaves them.
void sortRegister(GridTable &reg, SortKey sortKey, const platform::Locale &locale)
{
    const SortRule rule = ruleFor(reg, sortKey);
    if (rule.column < 0 && reg.rowCount() > 1)
        platform::throwListIndexError(-1);
    Key k = rule.start;
    for (int p = 1; p < reg.rowCount(); ++p) {
        const QStringView own = reg.cell(rule.column, p);
        if (!own.isEmpty())
            k = keyOf(own, rule.start, locale);
        int candidate = p;
        for (int r = p; r < reg.rowCount(); ++r) {
            const QStringView cell = reg.cell(rule.column, r);
            if (cell.isEmpty())
                continue;
            Key value = keyOf(cell, rule.start, locale);
            if (beats(value, k)) {
                candidate = r;
                k = std::move(value);
            }
        }
        exchangeRows(reg, p, candidate);
    }
}

} // namespace app
