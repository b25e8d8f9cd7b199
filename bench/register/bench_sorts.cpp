// SPDX-License-Identifier: GPL-3.0-or-later
// Times the four register sorts on generated registers of 10,000 and 50,000 documents beside their floor:
// reading the same keys, std::stable_sort of them, and putting the rows in that order. Prints
// each ratio (limit 3x) and how each grows from 10,000 to 50,000 documents beside n log n.
#include "bench/common/generatedregister.h"
#include "bench/ratioreporter.h"

#include "app/core/registerlogic.h"
#include "platform/convert.h"
#include "platform/cp1251.h"
#include "platform/dateconvert.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

namespace {

using app::SortKey;
using gridtable::GridTable;
using namespace Qt::StringLiterals;

// Runs each sort and its floor on copies of the same cached register, then compares their times.
// main() runs the benchmarks first, since the reporter has nothing to compare before that, and
// looks the times up by the names that name() builds from function, key number and document count.
// The key number ties the parts together: sizes() hands it out, the benchmarks cast it to SortKey,
// and main() picks the printed word with it.
constexpr double kLimit = 3.0;

// Indexed by the same number that is cast to SortKey, so the words must stand in the order of the
// enumerators' values.
const char *const kKeyNames[] = { "number", "date", "recipient", "tax" };

platform::Locale russian()
{
    return platform::Locale::fromQLocale(QLocale(QLocale::Russian, QLocale::Russia));
}

// Builds a register on the first request for a size and returns the cached one afterwards, so a
// sort and its floor start from the same rows. References stay valid when another size is added,
// because std::map does not move its elements.
const GridTable &generated(int documents)
{
    static std::map<int, GridTable> registers;
    auto it = registers.find(documents);
    if (it == registers.end()) {
        // The folder is needed only during generation: it is removed at the end of this block,
        // while the table stays in the map.
        const QTemporaryDir dir;
        const benchdata::ProgramFolder folder(dir.path(), 1);
        it = registers.emplace(documents, benchdata::generatedRegister(folder.emptyRegister(), documents))
                 .first;
    }
    return it->second;
}

// Number and date have fixed columns; recipient and tax are looked up by title in the given
// register.
int keyColumn(const GridTable &reg, SortKey key)
{
    switch (key) {
    case SortKey::Number:
        return app::kNumberColumn;
    case SortKey::Date:
        return app::kDateColumn;
    case SortKey::Recipient:
        return app::columnNamed(reg, u"Получатель"_s);
    case SortKey::Tax:
        return app::columnNamed(reg, app::kTaxColumnName);
    }
    return 0;
}

// The order std::stable_sort gives the converted keys of one column, empty keys last.
template <class Key, class Less>
QList<int> stableOrder(const std::vector<std::optional<Key>> &keys, Less less)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // A present key comes before an empty one without asking less, so empty keys end up last in a
    // descending sort too. Two empty keys compare false both ways, as a strict weak ordering
    // needs, and keep their order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto &x = keys[std::size_t(a)];
        const auto &y = keys[std::size_t(b)];
        return x && (!y || less(*x, *y));
    });
    // Keys count from 0 but document rows from 1, after the header row. Keys 5, empty, 3 sorted
    // ascending give the order 2, 0, 1 and so the rows 3, 1, 2.
    QList<int> rows;
    rows.reserve(qsizetype(order.size()));
    for (const int i : order)
        rows.append(i + 1);
    return rows;
}

// Converts each cell once, ahead of the sort, so that comparisons work on ready keys. Element i
// belongs to row i + 1, which stableOrder() relies on. An empty cell becomes nullopt and never
// reaches convert.
template <class Key, class Convert>
std::vector<std::optional<Key>> convertedKeys(const GridTable &reg, int column, Convert convert)
{
    std::vector<std::optional<Key>> keys;
    for (int r = 1; r < reg.rowCount(); ++r) {
        const QStringView cell = reg.cell(column, r);
        keys.push_back(cell.isEmpty() ? std::nullopt : std::optional<Key>(convert(cell.toString())));
    }
    return keys;
}

// Reading the column's keys with the run time's conversions and sorting them, as a plain program that
// sorts the register does.
std::function<QList<int>(const GridTable &)> floorSort(SortKey key)
{
    // Captured by value below, because the returned functions outlive this call.
    const auto less = [](const auto &a, const auto &b) { return a < b; };
    switch (key) {
    case SortKey::Number:
        return [less](const GridTable &reg) {
            return stableOrder(
                convertedKeys<int>(reg, keyColumn(reg, SortKey::Number), platform::strToInt), less);
        };
    case SortKey::Date:
        return [less](const GridTable &reg) {
            const platform::Locale locale = russian();
            const QDate today = QDate::currentDate();
            // Julian days make the comparisons plain integer ones. Capturing locale and today by
            // reference is fine here, as convertedKeys() has finished with the lambda before they
            // go out of scope.
            return stableOrder(convertedKeys<qint64>(reg, keyColumn(reg, SortKey::Date),
                                   [&](const QString &cell) {
                                       return platform::strToDate(cell, locale, today).toJulianDay();
                                   }),
                less);
        };
    case SortKey::Recipient:
        // Recipients sort in descending order of their cp1251 bytes. Turning the comparison round,
        // instead of reversing the result, leaves equal names in register order and empty ones
        // last.
        return [](const GridTable &reg) {
            return stableOrder(convertedKeys<QByteArray>(reg, keyColumn(reg, SortKey::Recipient),
                                   [](const QString &cell) { return platform::cp1251::encode(cell); }),
                [](const QByteArray &a, const QByteArray &b) { return a > b; });
        };
    case SortKey::Tax:
        return [less](const GridTable &reg) {
            return stableOrder(convertedKeys<platform::LongInteger>(
                                   reg, keyColumn(reg, SortKey::Tax), platform::strToLongInteger),
                less);
        };
    }
    return {};
}

void BM_Sort(benchmark::State &state)
{
    const auto key = SortKey(state.range(0));
    // Fetched before the loop, so generating the register is not timed.
    const GridTable &source = generated(int(state.range(1)));
    const platform::Locale locale = russian();
    for (auto _ : state) {
        // Each pass needs a fresh unsorted copy, or the second one would sort rows already in
        // order. The timer stands still while the copy is made.
        state.PauseTiming();
        GridTable reg = source;
        state.ResumeTiming();
        app::sortRegister(reg, key, locale);
        benchmark::DoNotOptimize(reg);
    }
}

void BM_Floor(benchmark::State &state)
{
    const auto key = SortKey(state.range(0));
    const GridTable &source = generated(int(state.range(1)));
    const std::function<QList<int>(const GridTable &)> sort = floorSort(key);
    for (auto _ : state) {
        state.PauseTiming();
        GridTable reg = source;
        state.ResumeTiming();
        // sort() returns the complete order before reorderRows() changes the table it was read
        // from; both steps are timed.
        reg.reorderRows(sort(reg));
        benchmark::DoNotOptimize(reg);
    }
}

// Four keys by two sizes give 8 runs per benchmark, each repeated 5 times with only the aggregates
// reported. The argument order, key before documents, must match range(0), range(1) and name().
void sizes(benchmark::internal::Benchmark *b)
{
    for (int key = 0; key < 4; ++key) {
        for (const int documents : { benchdata::kSmallBook, benchdata::kLargeBook })
            b->Args({ key, documents });
    }
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Sort)->Apply(sizes);
BENCHMARK(BM_Floor)->Apply(sizes);

// Key 2 with 10000 documents gives BM_Sort/2/10000, the function followed by its arguments.
std::string name(const char *benchmark, int key, int documents)
{
    return std::string(benchmark) + "/" + std::to_string(key) + "/" + std::to_string(documents);
}

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    const double small = benchdata::kSmallBook;
    const double large = benchdata::kLargeBook;
    // The growth expected of an n log n sort; the base of the logarithm cancels out. For 10,000
    // and 50,000 documents it is 5 * 10.82 / 9.21, about 5.9, against 25 for n squared.
    const double nLogN = large * std::log(large) / (small * std::log(small));
    for (int key = 0; key < 4; ++key) {
        for (const int documents : { benchdata::kSmallBook, benchdata::kLargeBook }) {
            const std::string what
                = std::string("sort by ") + kKeyNames[key] + ", " + std::to_string(documents) + " documents";
            reporter.printRatio(
                what.c_str(), name("BM_Sort", key, documents), name("BM_Floor", key, documents), kLimit);
        }
        const double a = reporter.time(name("BM_Sort", key, benchdata::kSmallBook));
        const double b = reporter.time(name("BM_Sort", key, benchdata::kLargeBook));
        // Growth is printed only when both times are positive, which also keeps a zero out of the
        // division.
        if (a > 0 && b > 0)
            std::printf("sort by %s grows %.1fx from %d to %d documents (n log n: %.1fx, n squared: %.0fx)\n",
                kKeyNames[key], b / a, benchdata::kSmallBook, benchdata::kLargeBook, nLogN,
                (large / small) * (large / small));
    }
    return 0;
}
