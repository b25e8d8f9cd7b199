// SPDX-License-Identifier: GPL-3.0-or-later
// Times kolvarin on a fixed set of 100,000 amounts against snprintf("%.2f") and prints the ratio (floor 5x).
#include "kolvarin/kolvarin.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Both benchmarks format the same cached amounts into a stack buffer, so their ratio compares the
// formatting calls. RatioReporter keeps each time under the function's name, by which main() asks
// for the pair once both have run.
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
            // The bound cycles through 13 values: 1,000 on the first pass, ten times more each
            // pass up to 10^14, then 100. Divided by 100, the amounts stay below 10, below 100 and
            // so on up to 10^12, then below 1.
            limit = limit >= 100'000'000'000'000ULL ? 100 : limit * 10;
            // The shift drops the low bits, which repeat soonest in such a generator; the
            // remainder is below 2^53, so the cast is exact.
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

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("%zu amounts\n", amounts().size());
    reporter.printRatio("kolvarin beside snprintf(\"%.2f\")", "BM_Kolvarin", "BM_Snprintf", kFloor);
    return 0;
}
