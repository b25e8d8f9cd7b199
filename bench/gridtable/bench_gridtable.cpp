// Times reading and writing a register of 10,000 documents by 35 columns as a grid table beside merely
// reading and writing the same file's lines, and prints the ratios (2x each) and the memory (3x the file).
#include "gridtable/gridtable.h"
#include "gridtable/gridtablefile.h"
#include "platform/programdir.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "bench/documenttexts.h"
#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace Qt::StringLiterals;

constexpr int kDocuments = 10000;
constexpr int kColumns = 35;
constexpr double kTimeLimit = 2.0;
constexpr double kMemoryLimit = 3.0;

// The register file and its lines, made once.
struct Register {
    QTemporaryDir dir;
    QString path = dir.filePath(u"Register.ptd"_s);
    QString copyPath = dir.filePath(u"Copy.ptd"_s);
    QStringList lines;
    platform::ProgramDir programDir { dir.path() };

    Register()
    {
        bench::DocumentTexts texts;
        const int rows = kDocuments + 1;
        lines << u"Ver2.1"_s << QString::number(rows) << QString::number(kColumns);
        for (int r = 0; r < rows; ++r)
            lines << u"24"_s;
        for (int c = 0; c < kColumns; ++c)
            lines << QString::number(64 + c);
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < rows; ++r) {
                lines << u"{@#!}"_s;
                // A text with line breaks makes as many lines of the file.
                lines << (r == 0 ? QString::number(c) : texts.cell(c, r)).split(u"\r\n"_s);
                lines << u"{@#$}"_s;
            }
        }
        platform::TextWriter out(path);
        for (const QString &line : std::as_const(lines))
            out.writeLine(line);
        out.commit();
    }
};

const Register &reg()
{
    static const Register r;
    return r;
}

const gridtable::GridTable &table()
{
    static const gridtable::GridTable t = [] {
        gridtable::GridTable read;
        gridtable::readGridTable(read, reg().path, reg().programDir);
        return read;
    }();
    return t;
}

void BM_ReadLines(benchmark::State &state)
{
    for (auto _ : state) {
        platform::TextReader in(reg().path);
        while (!in.atEnd())
            benchmark::DoNotOptimize(in.readLine());
    }
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_ReadGridTable(benchmark::State &state)
{
    for (auto _ : state) {
        gridtable::GridTable t;
        gridtable::readGridTable(t, reg().path, reg().programDir);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ReadGridTable)->Unit(benchmark::kMillisecond);

void BM_WriteLines(benchmark::State &state)
{
    for (auto _ : state) {
        platform::TextWriter out(reg().copyPath);
        for (const QString &line : reg().lines)
            out.writeLine(line);
        out.commit();
    }
}
BENCHMARK(BM_WriteLines)->Unit(benchmark::kMillisecond);

void BM_WriteGridTable(benchmark::State &state)
{
    table();
    for (auto _ : state)
        gridtable::writeGridTable(table(), reg().copyPath);
}
BENCHMARK(BM_WriteGridTable)->Unit(benchmark::kMillisecond);

double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd); // small chunks and mapped ones
}

// The peak resident size since the last resetPeak(), from /proc/self/status.
double peakBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

void resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

template <typename F> double peakDuring(F f)
{
    resetPeak();
    const double before = peakBytes();
    f();
    return peakBytes() - before;
}

void printMemory()
{
    const double fileSize = double(QFileInfo(reg().path).size());
    const double mb = 1024.0 * 1024.0;
    double tableBytes = 0;
    const double peakTable = peakDuring([&] {
        gridtable::GridTable t;
        const double before = heapBytes();
        gridtable::readGridTable(t, reg().path, reg().programDir);
        tableBytes = heapBytes() - before;
    });
    const double peakLines = peakDuring([] {
        platform::TextReader in(reg().path);
        while (!in.atEnd())
            benchmark::DoNotOptimize(in.readLine());
    });
    const double ratio = tableBytes / fileSize;
    std::printf("register file: %d documents by %d columns, %.1f MB\n", kDocuments, kColumns, fileSize / mb);
    std::printf("grid table in memory: %.1f MB = %.2fx the file (limit %.0fx: %s)\n", tableBytes / mb, ratio,
        kMemoryLimit, ratio <= kMemoryLimit ? "within" : "OUTSIDE");
    std::printf("peak memory while reading: grid table %.1f MB, lines alone %.1f MB\n", peakTable / mb,
        peakLines / mb);
}

} // namespace

int main(int argc, char **argv)
{
    reg();
    printMemory();
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio("reading", "BM_ReadGridTable", "BM_ReadLines", kTimeLimit);
    reporter.printRatio("writing", "BM_WriteGridTable", "BM_WriteLines", kTimeLimit);
    return 0;
}
