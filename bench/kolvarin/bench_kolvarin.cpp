// Times kolvarin on a fixed set of 100,000 amounts against snprintf("%.2f") and prints the ratio (floor 5x).
#include "kolvarin/kolvarin.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kFloor = 5.0;

// Whole kopecks from a fixed generator, spread over every magnitude from kopecks to trillions.
const std::vector<double> &amounts()
{
    static const std::vector<double> set = [] {
        std::vector<double> v;
        std::uint64_t state = 20240601;
        std::uint64_t limit = 100;
        for (int i = 0; i < 100000; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            limit = limit >= 100'000'000'000'000ULL ? 100 : limit * 10;
            v.push_back(static_cast<double>((state >> 11) % limit) / 100);
        }
        return v;
    }();
    return set;
}

void BM_Kolvarin(benchmark::State &state)
{
    char dest[1000];
    for (auto _ : state) {
        for (double amount : amounts()) {
            kolvarin(amount, 4, 2, 2, dest);
            benchmark::DoNotOptimize(dest);
        }
    }
}
BENCHMARK(BM_Kolvarin)->Unit(benchmark::kMillisecond);

void BM_Snprintf(benchmark::State &state)
{
    char dest[1000];
    for (auto _ : state) {
        for (double amount : amounts()) {
            std::snprintf(dest, sizeof dest, "%.2f", amount);
            benchmark::DoNotOptimize(dest);
        }
    }
}
BENCHMARK(BM_Snprintf)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real time per iteration so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto words = reporter.times.find("BM_Kolvarin");
    const auto figures = reporter.times.find("BM_Snprintf");
    if (words != reporter.times.end() && figures != reporter.times.end() && figures->second > 0) {
        const double ratio = words->second / figures->second;
        std::printf("kolvarin / snprintf(\"%%.2f\") over %zu amounts: %.2fx (floor %.0fx: %s)\n",
            amounts().size(), ratio, kFloor, ratio <= kFloor ? "within" : "OUTSIDE");
    }
    return 0;
}
