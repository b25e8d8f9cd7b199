// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark reporter that keeps each benchmark's time, so a program can print a ratio to its floor.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Known by function and arguments; with repetitions the median stands for the benchmark,
            // as a busy machine spoils single runs.
            const benchmark::BenchmarkName &name = run.run_name;
            const std::string key = name.function_name + (name.args.empty() ? "" : "/" + name.args);
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                m_times[key] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time per iteration of a benchmark, or 0 when it did not run.
    double time(const std::string &name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0 : it->second;
    }

    // Prints "what: ours / floor = ratio (limit L: within|OUTSIDE)"; nothing when either did not run.
    void printRatio(const char *what, const std::string &ours, const std::string &floor, double limit) const
    {
        const double a = time(ours);
        const double b = time(floor);
        if (a <= 0 || b <= 0)
            return;
        const double ratio = a / b;
        std::printf("%s: %s %.3g, %s %.3g: %.2fx (limit %.1fx: %s)\n", what, ours.c_str(), a, floor.c_str(),
            b, ratio, limit, ratio <= limit ? "within" : "OUTSIDE");
    }

private:
    std::map<std::string, double> m_times;
};

// Runs the benchmarks the command line selects and keeps their times.
inline void runBenchmarks(int argc, char **argv, RatioReporter &reporter)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
