#pragma once

// A click on the diary list's "日 期" and "标 题" headers, each beside a
// baseline that sorts the same keys, converted once, with std::stable_sort
// and rewrites every cell the same way.

#include "Comparison.h"
#include "LargeDiary.h"

#include <vector>

namespace rt {
class ReportList;
}

class SortBenchmarks {
public:
    explicit SortBenchmarks(LargeDiary& diary);

    // Checks that a click and the baseline put the rows in the same order;
    // throws when not.
    void verify();
    std::vector<Comparison> registerAll();

private:
    void click(benchmark::State& state, int column);
    void bare(benchmark::State& state, int column);
    void clickHeader(int column);
    // The baseline: one stable sort by the column's keys, then the rewrite.
    void bareSort(int column, bool ascending);
    rt::ReportList& list();
    void fillListIfShort();

    LargeDiary& diary_;
    int expectedRows_ = 0;
};
