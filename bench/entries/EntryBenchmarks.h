#pragma once

// The diary's list refresh, content search and entry load, each registered
// beside a bare baseline that does the same reads and fills without the
// program's layers.

#include "BareEntryReader.h"
#include "Comparison.h"
#include "LargeDiary.h"

#include "runtime/controls/ReportList.h"

#include <string>
#include <vector>

class EntryBenchmarks {
public:
    explicit EntryBenchmarks(LargeDiary& diary);

    // Checks that both sides list the same rows; throws when not.
    void verify();
    // Registers every benchmark with Google Benchmark; returns the pairs.
    std::vector<Comparison> registerAll();
    // Which list rows the entry loads took.
    std::string chosenRows() const;

private:
    void refresh(benchmark::State& state);
    void bareRefresh(benchmark::State& state);
    void search(benchmark::State& state);
    void bareSearch(benchmark::State& state);
    void load(benchmark::State& state);
    void bareLoad(benchmark::State& state);

    void click(const QString& button);
    rt::ReportList& list();
    void fillListIfShort();

    LargeDiary& diary_;
    BareEntryReader bare_;
    rt::ReportList bareList_;
    int expectedRows_ = 0;
    // Rows chosen so far: every load takes a row not read before, the
    // program's from the top, the baseline's from the bottom.
    int nextLoadRow_ = 1;
    int nextBareLoadRow_ = 0;
};
