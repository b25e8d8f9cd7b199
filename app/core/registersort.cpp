// SPDX-License-Identifier: GPL-3.0-or-later
// The four sorts of the register: each key read once, then the running-key order applied to the rows.
#include "registerlogic.h"
#include "runningkeyorder.h"

#include "platform/convert.h"
#include "platform/cp1251.h"
#include "platform/dateconvert.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace app {

using gridtable::GridTable;

namespace {

// The run time's date zero, the running key of the date sort before its first row.
const QDate kDateZero(1899, 12, 30);

// Reads the key column's cells in row order, so that the first bad cell gives the error.
template <class Key, class Read>
std::vector<std::optional<Key>> readKeys(const GridTable &reg, int column, Read read)
{
    std::vector<std::optional<Key>> keys;
    keys.reserve(std::size_t(std::max(reg.rowCount() - 1, 0)));
    QString text; // one buffer for every cell read
    for (int r = 1; r < reg.rowCount(); ++r) {
        const QStringView cell = reg.cell(column, r);
        if (cell.isEmpty()) {
            keys.emplace_back();
            continue;
        }
        text.resize(0);
        text.append(cell);
        keys.emplace_back(read(text));
    }
    return keys;
}

template <class Key, class Read, class Beats>
void sortBy(GridTable &reg, int column, Key start, Read read, Beats beats)
{
    if (column < 0 && reg.rowCount() > 1)
        platform::throwListIndexError(-1);
    const QList<int> order = runningKeyOrder(readKeys<Key>(reg, column, read), std::move(start), beats);
    QList<int> rows(order.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        rows[i] = order.at(i) + 1;
    reg.reorderRows(rows);
}

// A greater text by its Windows-1251 codes, a prefix being smaller: byte arrays compare their
// bytes unsigned.
bool codesGreater(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b) > 0;
}

// Room for the codes of every text in the column, so that the keys can lie in one buffer.
qsizetype columnCharacters(const GridTable &reg, int column)
{
    qsizetype characters = 0;
    for (int r = 1; r < reg.rowCount(); ++r)
        characters += reg.cell(column, r).size();
    return characters;
}

// A budget classification code has twenty digits. Keys of up to 38 digits are held as one 128-bit
// magnitude, so that reading them allocates nothing and comparing them is one comparison; a
// longer key, which no real register holds, sends the sort back to integers of any length.
struct TaxKey {
    bool negative = false;
    unsigned __int128 magnitude = 0;

    std::strong_ordering operator<=>(const TaxKey &other) const
    {
        if (negative != other.negative)
            return negative ? std::strong_ordering::less : std::strong_ordering::greater;
        const std::strong_ordering order = magnitude <=> other.magnitude;
        return negative ? 0 <=> order : order;
    }
};
constexpr int kTaxKeyDigits = 38;

struct KeyTooLong { };

TaxKey readTaxKey(const QString &cell)
{
    const platform::LongInteger value = platform::strToLongInteger(cell);
    if (value.digits.size() > kTaxKeyDigits)
        throw KeyTooLong();
    TaxKey key { value.negative, 0 };
    for (const char digit : value.digits)
        key.magnitude = key.magnitude * 10 + unsigned(digit - '0');
    return key;
}

// Plain decimal digits after blanks and a sign, as the codes are typed; anything else goes
// through the run time's reading and its error.
TaxKey taxKey(const QString &cell)
{
    qsizetype pos = 0;
    while (pos < cell.size() && (cell.at(pos) == u' ' || cell.at(pos) == u'\t'))
        ++pos;
    const bool negative = pos < cell.size() && cell.at(pos) == u'-';
    if (pos < cell.size() && (cell.at(pos) == u'-' || cell.at(pos) == u'+'))
        ++pos;
    const qsizetype digits = cell.size() - pos;
    if (digits == 0 || digits > kTaxKeyDigits)
        return readTaxKey(cell);
    TaxKey key { false, 0 };
    for (; pos < cell.size(); ++pos) {
        const char16_t c = cell.at(pos).unicode();
        if (c < u'0' || c > u'9')
            return readTaxKey(cell);
        key.magnitude = key.magnitude * 10 + unsigned(c - u'0');
    }
    key.negative = negative && key.magnitude != 0;
    return key;
}

} // namespace

void sortRegister(GridTable &reg, SortKey sortKey, const platform::Locale &locale)
{
    const auto smaller = [](const auto &a, const auto &b) { return a < b; };
    switch (sortKey) {
    case SortKey::Number:
        sortBy<int>(reg, kNumberColumn, 0, platform::strToInt, smaller);
        break;
    case SortKey::Date: {
        // Taken once: a missing year is this year's, for every row alike.
        const QDate today = QDate::currentDate();
        sortBy<qint64>(
            reg, kDateColumn, kDateZero.toJulianDay(),
            [&](const QString &cell) { return platform::strToDate(cell, locale, today).toJulianDay(); },
            smaller);
        break;
    }
    case SortKey::Recipient: {
        const int column = columnNamed(reg, QStringLiteral("Получатель"));
        // Each text gives one code per character; reserved whole, the buffer never moves.
        QByteArray codes;
        codes.reserve(columnCharacters(reg, column));
        const auto read = [&codes](const QString &cell) {
            const qsizetype start = codes.size();
            platform::cp1251::encode(cell, codes);
            return QByteArrayView(codes.constData() + start, cell.size());
        };
        sortBy<QByteArrayView>(reg, column, QByteArrayView(), read, codesGreater);
        break;
    }
    case SortKey::Tax: {
        const int column = columnNamed(reg, kTaxColumnName);
        try {
            sortBy<TaxKey>(reg, column, TaxKey(), taxKey, smaller);
        } catch (const KeyTooLong &) {
            sortBy<platform::LongInteger>(
                reg, column, platform::LongInteger(), platform::strToLongInteger, smaller);
        }
        break;
    }
    }
}

} // namespace app
