#pragma once

// A measured benchmark beside its baseline from the same run: the console
// output of Google Benchmark, then each pair's medians and their ratio.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct Comparison {
    std::string measured;
    std::string baseline;    // empty: a target in time, not beside a baseline
    double targetRatio = 0;  // 0: no target, the ratio is only reported
    double targetMilliseconds = 0;  // with no baseline: the most the median may take
};

class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints every pair whose medians were both reported; false when a
    // ratio misses its target.
    bool printComparisons(const std::vector<Comparison>& comparisons) const;

private:
    bool printAbsolute(const Comparison& target) const;

    std::map<std::string, Run> medians_;
};

// Runs every registered benchmark (a table when the output is not a
// terminal), then prints the comparisons; false when a target is missed.
bool runComparedBenchmarks(const std::vector<Comparison>& comparisons);
