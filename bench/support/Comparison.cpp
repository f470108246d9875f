/*
 * Collects the median of each benchmark as Google Benchmark reports it, then prints each
 * Comparison beside its baseline or its time target. runComparedBenchmarks runs everything through
 * one ComparisonReporter, whose ReportRuns fills medians_ during the run. printComparisons only
 * reads that map, so it must come after RunSpecifiedBenchmarks. It returns false when any ratio or
 * time target is missed.
 */
#include "Comparison.h"

#include <unistd.h>

#include <cstdio>

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Only median aggregates are kept, and the library reports these only for repeated
        // benchmarks. With no repetitions nothing is stored, and the pairs print nothing.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        const std::string& args = run.run_name.args;
        // The key joins the function name and its arguments, e.g. "BM_Sort" with args "1" gives
        // "BM_Sort/1". Comparison names must use this form to be found.
        medians_.insert_or_assign(run.run_name.function_name + (args.empty() ? "" : "/" + args), run);
    }
}

bool ComparisonReporter::printComparisons(const std::vector<Comparison>& comparisons) const
{
    bool allMet = true;
    std::printf("\n%-28s %12s   %-24s %12s %8s %8s\n", "measured", "median", "baseline", "median", "ratio", "target");
    for (const Comparison& pair : comparisons) {
        if (pair.baseline.empty()) {
            // printAbsolute is called first so that it still runs and prints after allMet has
            // turned false.
            allMet = printAbsolute(pair) && allMet;
            continue;
        }
        const auto measured = medians_.find(pair.measured);
        const auto baseline = medians_.find(pair.baseline);
        if (measured == medians_.end() || baseline == medians_.end())
            continue;
        const double measuredTime = measured->second.GetAdjustedRealTime();
        const double baselineTime = baseline->second.GetAdjustedRealTime();
        const double ratio = measuredTime / baselineTime;
        const std::string unit = benchmark::GetTimeUnitString(measured->second.time_unit);
        // E.g. 12 ms against a 4 ms baseline gives 3.00x; with a target of 2.5 the row shows "2.5x
        // MISSED" and the result turns false.
        const bool met = pair.targetRatio == 0 || ratio <= pair.targetRatio;
        allMet = allMet && met;
        char target[32] = "-";
        if (pair.targetRatio > 0)
            std::snprintf(target, sizeof target, "%.1fx%s", pair.targetRatio, met ? "" : " MISSED");
        std::printf("%-28s %9.2f %-2s   %-24s %9.2f %-2s %7.2fx %8s\n", pair.measured.c_str(), measuredTime,
                    unit.c_str(), pair.baseline.c_str(), baselineTime,
                    benchmark::GetTimeUnitString(baseline->second.time_unit), ratio, target);
    }
    return allMet;
}

bool ComparisonReporter::printAbsolute(const Comparison& target) const
{
    const auto measured = medians_.find(target.measured);
    if (measured == medians_.end())
        return true;
    // The adjusted time is in the run's own unit, and the multiplier is units per second, so 2500
    // µs gives 2500 × 1000 / 1e6 = 2.5 ms.
    const double milliseconds =
        measured->second.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(measured->second.time_unit);
    const bool met = milliseconds <= target.targetMilliseconds;
    std::printf("%-28s %9.3f ms   %-24s %12s %8s %5.1f ms%s\n", target.measured.c_str(), milliseconds, "(no baseline)", "",
                "", target.targetMilliseconds, met ? "" : " MISSED");
    return met;
}

bool runComparedBenchmarks(const std::vector<Comparison>& comparisons)
{
    // OO_Tabular leaves out the colour codes that OO_Defaults includes, which keeps redirected
    // output plain.
    ComparisonReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                      : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.printComparisons(comparisons);
}
