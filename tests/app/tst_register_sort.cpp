// SPDX-License-Identifier: GPL-3.0-or-later
// The register sorts against the selection sort they must reproduce, on random registers, and the tax codes.
#include "app/core/registerlogic.h"

#include "platform/convert.h"
#include "platform/cp1251.h"
#include "platform/dateconvert.h"
#include "platform/runtimeerror.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <optional>

using gridtable::GridTable;
using namespace app;
using namespace Qt::StringLiterals;

namespace {

// The key column for every sort: the number column 0, the date column 11, and the named columns.
constexpr int kRecipientColumn = 5;
// literalSort goes by these fixed indexes, while randomRegister also writes the headings of the
// recipient and tax columns into row 0, so index and heading have to stay in step.
constexpr int kTaxColumn = 7;
constexpr int kColumns = 13;
constexpr int kMarkColumn = 12; // each row's original index, so whole rows can be followed

// Sets only the short date format. literalSort and sortRegister both get this locale, so they read
// a date cell by the same day, month, year pattern.
platform::Locale russian()
{
    platform::Locale l;
    l.shortDateFormat = u"dd.MM.yyyy"_s;
    return l;
}

// The selection sort word for word: the running key, the scan converting every key it meets, the
// first strictly better key taken, whole rows exchanged cell by cell.
template <class Key>
void literalSort(GridTable &reg, int column, Key k, const std::function<Key(const QString &)> &keyOf,
    const std::function<bool(const Key &, const Key &)> &beats)
{
    // Row 0 holds the headings and stays where it is. A register with the heading row alone runs
    // no pass.
    for (int p = 1; p < reg.rowCount(); ++p) {
        // An empty cell at p leaves k as the last pass set it, and that old key is then the one to
        // beat. For the numbers 2, empty, 1, 5 the first pass swaps 2 and 1 and leaves k = 1. At
        // the empty row nothing beats 1, so it stays in the middle: 1, empty, 2, 5.
        if (!reg.cell(column, p).isEmpty())
            k = keyOf(reg.cell(column, p).toString());
        int candidate = p;
        // The scan starts at p itself and converts that key a second time. Reading each non-empty
        // key in row order decides at which row an unreadable one throws and how far the register
        // is sorted by then.
        for (int r = p; r < reg.rowCount(); ++r) {
            if (reg.cell(column, r).isEmpty())
                continue;
            const Key value = keyOf(reg.cell(column, r).toString());
            // The comparison has to be strict: of several equal keys the first one met stays the
            // candidate, which fixes where rows with equal keys end up.
            if (beats(value, k)) {
                candidate = r;
                k = value;
            }
        }
        // The cell at p is kept in first before it is overwritten. If nothing beat the key,
        // candidate equals p and each cell gets its own text back.
        for (int c = 0; c < reg.columnCount(); ++c) {
            const QString first = reg.cell(c, p).toString();
            reg.setCell(c, p, reg.cell(c, candidate).toString());
            reg.setCell(c, candidate, first);
        }
    }
}

// Picks the column, the starting key, the conversion and the order for each sort. The starting key
// counts while the rows from 1 on have been empty at p: for the numbers empty, 5, -3 it is 0, so
// -3 beats it and moves to row 1, whereas 5 alone would not have moved.
void literalSort(GridTable &reg, SortKey key)
{
    // The calls below name Key explicitly, since it cannot be deduced from a lambda or function
    // name passed for a std::function.
    const auto less = [](const auto &a, const auto &b) { return a < b; };
    switch (key) {
    case SortKey::Number:
        literalSort<int>(reg, kNumberColumn, 0, platform::strToInt, less);
        break;
    case SortKey::Date:
        // With an empty first row only a date before 30.12.1899 can move up, which is why
        // randomKey's pool includes 01.01.1899.
        literalSort<QDate>(
            reg, kDateColumn, QDate(1899, 12, 30),
            [](const QString &cell) { return platform::strToDate(cell, russian()); }, less);
        break;
    case SortKey::Recipient:
        // This order is descending, unlike the other three. Any non-empty name beats the empty
        // starting key, so here an empty first row does give up its place.
        literalSort<QByteArray>(
            reg, kRecipientColumn, QByteArray(),
            [](const QString &cell) { return platform::cp1251::encode(cell); },
            [](const QByteArray &a, const QByteArray &b) {
                for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
                    // Bytes are compared unsigned because Cyrillic letters lie above 0x7F in
                    // cp1251 and would count as negative where char is signed. Lowercase letters
                    // (from 0xE0) beat uppercase ones (0xC0 to 0xDF), so "альфа" goes before
                    // "Яхонт".
                    if (a.at(i) != b.at(i))
                        return static_cast<unsigned char>(a.at(i)) > static_cast<unsigned char>(b.at(i));
                }
                // When one name is the beginning of the other, the longer one wins: "Альфа" goes
                // before "Аль".
                return a.size() > b.size();
            });
        break;
    case SortKey::Tax:
        literalSort<platform::LongInteger>(
            reg, kTaxColumn, platform::LongInteger(), platform::strToLongInteger, less);
        break;
    }
}

// Few distinct keys, so that equal keys meet; some empty, and now and then one that does not read.
QString randomKey(SortKey key, QRandomGenerator &random, bool allowBad)
{
    const auto pick
        = [&random](const QStringList &pool) { return pool.at(random.bounded(int(pool.size()))); };
    // One key in five is empty. The order of the draws matters, since with a fixed seed any added
    // or moved draw changes the registers that follow.
    if (random.bounded(5) == 0)
        return QString();
    // Reached for four keys in five, so about one row in fifty gets a bad key. "12a" is unreadable
    // as a number or tax code but is ordinary text for a recipient.
    if (allowBad && random.bounded(40) == 0)
        return key == SortKey::Date ? u"31.02.2003"_s : u"12a"_s;
    switch (key) {
    case SortKey::Number:
        // "2" and "02" are one value in two spellings, so their rows tie although the texts
        // differ. -3 is below the starting key 0.
        return pick({ u"1"_s, u"2"_s, u"02"_s, u"-3"_s, u"17"_s, u" 5"_s, u"$10"_s, u"99"_s });
    case SortKey::Date:
        // Text order and date order disagree here: "05.02.2003" comes before "16.01.2003" as text
        // but after it as a date. "05.02.2003" and "5.2.2003" are the same day.
        return pick({ u"01.01.1899"_s, u"05.02.2003"_s, u"16.01.2003"_s, u"5.2.2003"_s, u"31.12.2024"_s,
            u"01.06.24"_s });
    case SortKey::Recipient:
        // Covers names that differ in case, one that begins another, Latin beside Cyrillic, and Ё,
        // whose cp1251 code lies apart from the other capitals.
        return pick({ u"Альфа"_s, u"альфа"_s, u"Аль"_s, u"Яхонт"_s, u"Zeta"_s, u"ООО \"Ёж\""_s, u"Ёж"_s });
    case SortKey::Tax:
        // The first two entries are equal and the third adds leading zeros, so a third of the
        // draws give one value. Twenty-digit codes such as 39210202010061000160 do not fit 64
        // bits.
        return pick({ u"18210102010011000110"_s, u"18210102010011000110"_s, u"00018210102010011000110"_s,
            u"39210202010061000160"_s, u"3"_s, u"-18210102010011000110"_s, u" 0"_s, u"-0"_s,
            u"123456789012345678901234567890123456789012"_s });
    }
    return QString();
}

int keyColumn(SortKey key)
{
    switch (key) {
    case SortKey::Number:
        return kNumberColumn;
    case SortKey::Date:
        return kDateColumn;
    case SortKey::Recipient:
        return kRecipientColumn;
    case SortKey::Tax:
        return kTaxColumn;
    }
    return 0;
}

GridTable randomRegister(SortKey key, QRandomGenerator &random, bool allowBad)
{
    // Gives 1 to 40 rows counting the headings, so a register may have no documents at all.
    const int rows = 1 + random.bounded(40);
    GridTable reg(kColumns, rows);
    reg.setCell(kRecipientColumn, 0, u"Получатель"_s);
    reg.setCell(kTaxColumn, 0, kTaxColumnName);
    for (int r = 1; r < rows; ++r) {
        reg.setCell(kMarkColumn, r, QString::number(r));
        reg.setCell(keyColumn(key), r, randomKey(key, random, allowBad));
        // The number column is some other sort's key: it must follow its row.
        if (key != SortKey::Number)
            reg.setCell(kNumberColumn, r, QString::number(random.bounded(9)));
    }
    return reg;
}

// The sort's outcome: the register as it stands and the error, if any.
std::pair<GridTable, QString> outcome(GridTable reg, const std::function<void(GridTable &)> &sort)
{
    // The register comes in by value, so the caller's copy stays unsorted and both sorts start
    // from the same rows. After an error the half-sorted register is still returned, and it is
    // compared too.
    QString error;
    try {
        sort(reg);
    } catch (const platform::RuntimeError &e) {
        error = e.message();
    }
    return { reg, error };
}

} // namespace

class TestRegisterSort : public QObject {
    Q_OBJECT

private slots:
    void matchesTheSelectionSort_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("number") << int(SortKey::Number);
        QTest::newRow("date") << int(SortKey::Date);
        QTest::newRow("recipient") << int(SortKey::Recipient);
        QTest::newRow("tax") << int(SortKey::Tax);
    }
    void matchesTheSelectionSort()
    {
        QFETCH(int, key);
        const auto sortKey = SortKey(key);
        // The seed is fixed for each key, so a failing round comes back with the same register on
        // the next run.
        QRandomGenerator random(20240601u + quint32(key));
        int failures = 0;
        for (int round = 0; round < 400; ++round) {
            // Bad keys are allowed in rounds 3, 7, 11 and so on, 100 of the 400. The other rounds
            // have to finish without one.
            const GridTable reg = randomRegister(sortKey, random, round % 4 == 3);
            const auto [expected, expectedError]
                = outcome(reg, [&](GridTable &t) { literalSort(t, sortKey); });
            const auto [sorted, error]
                = outcome(reg, [&](GridTable &t) { sortRegister(t, sortKey, russian()); });
            QCOMPARE(error, expectedError);
            QVERIFY2(sorted == expected, qPrintable(u"round %1"_s.arg(round)));
            failures += !error.isEmpty();
        }
        // The bad keys did reach the sorts; every text is a recipient key.
        QCOMPARE(failures > 0, sortKey != SortKey::Recipient);
    }

    void readsIntegersOfAnyLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QByteArray>("digits");
        QTest::newRow("budget code") << u"18210102010011000110"_s << false
                                     << QByteArray("18210102010011000110");
        QTest::newRow("leading zeros and blanks") << u" \t0007"_s << false << QByteArray("7");
        QTest::newRow("signs") << u"-42"_s << true << QByteArray("42");
        QTest::newRow("plus") << u"+42"_s << false << QByteArray("42");
        // Leading zeros are dropped, so zero has no digits left and its sign is cleared. "-0" and
        // "0" thereby become equal values.
        QTest::newRow("zero is not negative") << u"-000"_s << false << QByteArray();
        // Hexadecimal input is kept as decimal digits: $1F is 1 * 16 + 15 = 31.
        QTest::newRow("hexadecimal") << u"$1F"_s << false << QByteArray("31");
        QTest::newRow("negative hexadecimal") << u"-0x10"_s << true << QByteArray("16");
    }
    void readsIntegersOfAnyLength()
    {
        QFETCH(QString, text);
        QFETCH(bool, negative);
        QFETCH(QByteArray, digits);
        const platform::LongInteger value = platform::strToLongInteger(text);
        QCOMPARE(value.negative, negative);
        QCOMPARE(value.digits, digits);
    }

    // Blanks are accepted in front of a number but not behind it. Decimal length is free, while
    // the nine hexadecimal digits of the last text are refused.
    void refusesWhatIsNoInteger_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString &text :
            { u""_s, u" "_s, u"-"_s, u"12 "_s, u"1.5"_s, u"1e5"_s, u"$"_s, u"$FFFFFFFFF"_s })
            QTest::newRow(qPrintable(u"'"_s + text + u"'"_s)) << text;
    }
    void refusesWhatIsNoInteger()
    {
        QFETCH(QString, text);
        try {
            platform::strToLongInteger(text);
            QFAIL("no error");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.message(), u"'%1' is not a valid integer value"_s.arg(text));
        }
    }

    // Compares each pair in both directions and each value with itself. Digit count has to weigh
    // before the digits: 39 is below 18210102010011000110 although "3" sorts after "1". Among
    // negatives the longer number is the smaller.
    void ordersIntegersByValue()
    {
        const QStringList ascending
            = { u"-100000000000000000000"_s, u"-99999999999999999999"_s, u"-2"_s, u"0"_s, u"7"_s, u"39"_s,
                  u"18210102010011000110"_s, u"39210202010061000160"_s, u"100000000000000000000"_s };
        for (qsizetype i = 0; i < ascending.size(); ++i) {
            for (qsizetype j = 0; j < ascending.size(); ++j) {
                const auto a = platform::strToLongInteger(ascending.at(i));
                const auto b = platform::strToLongInteger(ascending.at(j));
                QCOMPARE(a < b, i < j);
                QCOMPARE(a == b, i == j);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRegisterSort)
#include "tst_register_sort.moc"
