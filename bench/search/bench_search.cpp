// SPDX-License-Identifier: GPL-3.0-or-later
// Times a search over all books, 20 books of 1,000 documents by 35 columns with every field marked,
// beside merely reading the same register files as grid tables, and prints the ratio (2x).
#include "app/core/books.h"
#include "app/core/search.h"
#include "gridtable/gridtable.h"
#include "gridtable/gridtablefile.h"
#include "platform/programdir.h"

#include <QDir>
#include <QTemporaryDir>

#include "bench/common/generatedregister.h"
#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kBooks = 20;
constexpr int kDocuments = 1000;
constexpr double kTimeLimit = 2.0;

// A program folder whose Document folder holds the books' registers, made once.
struct Library {
    QTemporaryDir dir;
    benchdata::ProgramFolder folder { dir.path(), 0 };
    platform::ProgramDir programDir { dir.path() };
    app::Books books { programDir };
    QStringList names;
    int columns = folder.emptyRegister().columnCount();

    Library()
    {
        for (int b = 0; b < kBooks; ++b) {
            names << QStringLiteral("Книга %1").arg(b + 1);
            const gridtable::GridTable reg
                = benchdata::generatedRegister(folder.emptyRegister(), kDocuments, unsigned(b + 1));
            gridtable::writeGridTable(reg, books.registerPath(names.last()));
        }
    }
};

const Library &library()
{
    static const Library l;
    return l;
}

void BM_ReadRegisters(benchmark::State &state)
{
    gridtable::GridTable scratch;
    for (auto _ : state) {
        for (const QString &name : library().names)
            gridtable::readGridTable(scratch, library().books.registerPath(name), library().programDir);
        benchmark::DoNotOptimize(scratch);
    }
}
BENCHMARK(BM_ReadRegisters)->Unit(benchmark::kMillisecond);

void BM_SearchAllBooks(benchmark::State &state)
{
    // A recipient's name that few documents carry, looked for in every field.
    const app::SearchQuery query { u"Яхонт-7\""_s, QList<bool>(library().columns, true) };
    gridtable::GridTable scratch;
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<app::SearchHit> hits = app::searchBooks(library().books, library().names,
            library().programDir, query, {}, scratch, [](const QString &, const QString &) {});
        found = hits.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(found);
}
BENCHMARK(BM_SearchAllBooks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    library();
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio("search over all books", "BM_SearchAllBooks", "BM_ReadRegisters", kTimeLimit);
    return 0;
}
