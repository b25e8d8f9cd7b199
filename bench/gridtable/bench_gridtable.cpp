// SPDX-License-Identifier: GPL-3.0-or-later
// Times reading and writing generated registers of 10,000 and 50,000 documents as grid tables beside the
// floors: reading the file whole and decoding it (limit 3x), writing the same file's lines (limit 2x); prints
// the memory the register takes and the peak while reading it beside the file's size (limit 3x).
#include "bench/common/generatedregister.h"
#include "bench/common/processmemory.h"
#include "bench/ratioreporter.h"

#include "gridtable/gridtable.h"
#include "gridtable/gridtablefile.h"
#include "platform/cp1251.h"
#include "platform/programdir.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace Qt::StringLiterals;

constexpr double kReadLimit = 3.0;
constexpr double kWriteLimit = 2.0;
constexpr double kMemoryLimit = 3.0;

// A program folder with a register of that many documents, its table and its lines.
struct Register {
    // Members are initialised in this order, and folder, copyPath and programDir need the
    // directory's path. It is also destroyed last, removing the files once the others are gone.
    QTemporaryDir dir;
    benchdata::ProgramFolder folder;
    QString path = folder.registerPath(u"Касса"_s);
    QString copyPath = dir.filePath(u"Copy.ptd"_s);
    platform::ProgramDir programDir { dir.path() };
    gridtable::GridTable table;
    QStringList lines;

    explicit Register(int documents) : folder(dir.path(), documents)
    {
        gridtable::readGridTable(table, path, programDir);
        platform::TextReader in(path);
        // The lines come from the same file as the table, so BM_WriteLines puts out the text that
        // the table was read from.
        while (!in.atEnd())
            lines.append(in.readLine());
    }
};

// Builds the register of a size on its first use and keeps it until the program ends. The
// benchmarks call this before their timed loop, so generating the books is not counted.
const Register &reg(int documents)
{
    static std::map<int, std::unique_ptr<Register>> registers;
    std::unique_ptr<Register> &r = registers[documents];
    if (!r)
        r = std::make_unique<Register>(documents);
    return *r;
}

void BM_ReadAllDecode(benchmark::State &state)
{
    const Register &r = reg(int(state.range(0)));
    for (auto _ : state) {
        QFile file(r.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("no register");
        benchmark::DoNotOptimize(platform::cp1251::decode(file.readAll()));
    }
}

void BM_ReadGridTable(benchmark::State &state)
{
    const Register &r = reg(int(state.range(0)));
    for (auto _ : state) {
        // A new table for each pass, so the time covers building it from nothing and freeing it.
        gridtable::GridTable t;
        gridtable::readGridTable(t, r.path, r.programDir);
        benchmark::DoNotOptimize(t);
    }
}

void BM_WriteLines(benchmark::State &state)
{
    const Register &r = reg(int(state.range(0)));
    for (auto _ : state) {
        // Both write benchmarks replace the same copy, so the register that the read benchmarks
        // use stays as it was.
        platform::TextWriter out(r.copyPath);
        for (const QString &line : r.lines)
            out.writeLine(line);
        out.commit();
    }
}

void BM_WriteGridTable(benchmark::State &state)
{
    const Register &r = reg(int(state.range(0)));
    for (auto _ : state)
        gridtable::writeGridTable(r.table, r.copyPath);
}

// Each benchmark runs at both sizes, three times over, and reports only aggregates. The sizes
// become part of the run's name, which at() has to rebuild.
void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(benchdata::kSmallBook)->Arg(benchdata::kLargeBook)->Unit(benchmark::kMillisecond);
    b->Repetitions(3)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_ReadAllDecode)->Apply(sizes);
BENCHMARK(BM_ReadGridTable)->Apply(sizes);
BENCHMARK(BM_WriteLines)->Apply(sizes);
BENCHMARK(BM_WriteGridTable)->Apply(sizes);

double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd); // small chunks and mapped ones
}

// The peak resident size since the last resetPeak().
double peakBytes()
{
    return benchdata::statusBytes("VmHWM:");
}

void resetPeak()
{
    // Free heap pages go back to the system first; left resident, they could be reused by the
    // measured code without raising the peak.
    malloc_trim(0);
    // Writing 5 sets VmHWM back to the current resident size. The temporary stream is flushed and
    // closed at the end of this statement, so the reset is done before the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Gives the growth of the peak, not its height: right after the reset the peak equals the memory
// in use, so 200 MB before and 260 MB at the highest point give 60 MB.
template <typename F> double peakDuring(F f)
{
    resetPeak();
    const double before = peakBytes();
    f();
    return peakBytes() - before;
}

void printMemory(int documents)
{
    // Fetched before measuring, so the register's own table and lines are part of the starting
    // level and not of the result.
    const Register &r = reg(documents);
    const double fileSize = double(QFileInfo(r.path).size());
    const double mb = 1024.0 * 1024.0;
    double tableBytes = 0;
    const double peak = peakDuring([&] {
        gridtable::GridTable t;
        const double before = heapBytes();
        gridtable::readGridTable(t, r.path, r.programDir);
        // Taken while t is still alive: the heap growth is then what the finished table holds,
        // while the peak also covers what reading needed for a time.
        tableBytes = heapBytes() - before;
    });
    const double ratio = tableBytes / fileSize;
    const double peakRatio = peak / fileSize;
    std::printf("register file: %d documents by %d columns, %.1f MB\n", documents, r.table.columnCount(),
        fileSize / mb);
    // A ratio equal to the limit is still within it: 30 MB for a 10 MB file prints 3.00x and
    // "within".
    std::printf("  grid table in memory: %.1f MB = %.2fx the file (limit %.0fx: %s)\n", tableBytes / mb,
        ratio, kMemoryLimit, ratio <= kMemoryLimit ? "within" : "OUTSIDE");
    std::printf("  peak memory while reading it: %.1f MB = %.2fx the file (limit %.0fx: %s)\n", peak / mb,
        peakRatio, kMemoryLimit, peakRatio <= kMemoryLimit ? "within" : "OUTSIDE");
}

std::string at(const char *benchmark, int documents)
{
    // Gives the name the library forms for a run with one argument, such as
    // "BM_ReadGridTable/10000".
    return std::string(benchmark) + "/" + std::to_string(documents);
}

} // namespace

int main(int argc, char **argv)
{
    for (const int documents : { benchdata::kSmallBook, benchdata::kLargeBook })
        printMemory(documents);
    RatioReporter reporter;
    // The ratios below are worked out from these runs, so they can be printed only afterwards.
    runBenchmarks(argc, argv, reporter);
    for (const int documents : { benchdata::kSmallBook, benchdata::kLargeBook }) {
        const std::string books = std::to_string(documents) + " documents";
        reporter.printRatio(("reading, " + books).c_str(), at("BM_ReadGridTable", documents),
            at("BM_ReadAllDecode", documents), kReadLimit);
        reporter.printRatio(("writing, " + books).c_str(), at("BM_WriteGridTable", documents),
            at("BM_WriteLines", documents), kWriteLimit);
    }
    return 0;
}
