/*
 * Times sorting the diary list by clicks on its date and title headers, beside a baseline that
 * reads every row through listsort::ReportListRows, sorts the rows stably by listsort's date
 * values or collator sort keys and writes them back into the same list. verify refreshes the list,
 * records its row count and checks that a click and the baseline give the same column order. Each
 * benchmark refills the list first if an earlier one left it short, and both sides flip the
 * direction on every sort.
 */
#include "SortBenchmarks.h"

#include "listsort/SortKeys.h"
#include "listsort/handlers/ReportListRows.h"
#include "runtime/Form.h"
#include "runtime/controls/ReportList.h"

#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// Indexes of the list columns that the benchmarks sort by.
constexpr int TitleColumn = 1;
constexpr int DateColumn = 2;

void settle()
{
    QCoreApplication::processEvents();
}

QStringList columnTexts(const rt::ReportList& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.cell(row, column);
    return texts;
}

// The rows' new order: sources sorted stably by their keys.
template <class Key, class Less>
std::vector<int> stableOrder(const std::vector<Key>& keys, bool ascending, Less less)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending swaps the operands instead of negating the result, so rows with equal keys
        // keep their old order in both directions.
        return ascending ? less(keys[a], keys[b]) : less(keys[b], keys[a]);
    });
    return order;
}

}  // namespace

SortBenchmarks::SortBenchmarks(LargeDiary& diary) : diary_(diary) {}

rt::ReportList& SortBenchmarks::list()
{
    return diary_.main().control<rt::ReportList>(QStringLiteral("超级列表框1"));
}

void SortBenchmarks::clickHeader(int column)
{
    QHeaderView& header = *list().header();
    // Clicks 5 pixels inside the section's left edge, halfway down the header.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
}

void SortBenchmarks::bareSort(int column, bool ascending)
{
    rt::ReportList& shown = list();
    listsort::ReportListRows rows(shown);
    const int count = rows.rowCount();
    const int columns = rows.columnCount();
    std::vector<QString> cells;
    // Cells are stored row by row: cell (row, j) sits at row * columns + j, so with 3 columns row
    // 2, column 1 is at 7.
    cells.reserve(size_t(count) * columns);
    std::vector<qint64> itemValues;
    for (int row = 0; row < count; ++row) {
        for (int j = 0; j < columns; ++j)
            cells.push_back(rows.cell(row, j));
        // Each row's item value is kept beside its cells so it moves with its row.
        itemValues.push_back(rows.itemValue(row));
    }
    std::vector<int> order;
    if (column == DateColumn) {
        std::vector<double> keys;
        for (int row = 0; row < count; ++row)
            keys.push_back(listsort::dateValue(cells[size_t(row) * columns + column]));
        order = stableOrder(keys, ascending, std::less<double>());
    } else {
        const QCollator collator = listsort::textCollator(true);
        std::vector<QCollatorSortKey> keys;
        for (int row = 0; row < count; ++row)
            keys.push_back(collator.sortKey(cells[size_t(row) * columns + column]));
        order = stableOrder(keys, ascending,
                            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    }
    // Target row t receives the cells and item value of source row order[t].
    for (int target = 0; target < count; ++target) {
        for (int j = 0; j < columns; ++j)
            rows.setCell(target, j, cells[size_t(order[target]) * columns + j]);
        rows.setItemValue(target, itemValues[order[target]]);
    }
}

void SortBenchmarks::fillListIfShort()
{
    if (list().rowCount() != expectedRows_)
        QTest::mouseClick(&diary_.main().control<QPushButton>(QStringLiteral("刷新按钮")), Qt::LeftButton);
}

void SortBenchmarks::verify()
{
    QTest::mouseClick(&diary_.main().control<QPushButton>(QStringLiteral("刷新按钮")), Qt::LeftButton);
    expectedRows_ = list().rowCount();
    for (int column : {DateColumn, TitleColumn}) {
        // The first click on each header sorts descending; the baseline then sorts the clicked
        // rows descending again, which must leave the column's texts unchanged.
        clickHeader(column);  // descending
        const QStringList clicked = columnTexts(list(), column);
        bareSort(column, false);
        if (columnTexts(list(), column) != clicked)
            throw std::runtime_error("the click and the baseline sort differently");
    }
}

void SortBenchmarks::click(benchmark::State& state, int column)
{
    fillListIfShort();
    for (auto _ : state) {
        clickHeader(column);
        settle();
    }
}

void SortBenchmarks::bare(benchmark::State& state, int column)
{
    // Like the clicks, each sort turns the direction of the one before.
    fillListIfShort();
    // Starts ascending and flips after every sort, as each header click does.
    bool ascending = true;
    for (auto _ : state) {
        bareSort(column, ascending);
        ascending = !ascending;
        settle();
    }
}

std::vector<Comparison> SortBenchmarks::registerAll()
{
    const auto add = [this](const char* name, void (SortBenchmarks::*run)(benchmark::State&, int), int column) {
        benchmark::RegisterBenchmark(name, [this, run, column](benchmark::State& state) { (this->*run)(state, column); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(9)
            ->ReportAggregatesOnly();
    };
    // Each column gets a click benchmark and its baseline, paired by name in the comparisons
    // below.
    add("clickDateHeader", &SortBenchmarks::click, DateColumn);
    add("bareDateSort", &SortBenchmarks::bare, DateColumn);
    add("clickTitleHeader", &SortBenchmarks::click, TitleColumn);
    add("bareTitleSort", &SortBenchmarks::bare, TitleColumn);
    return {
        {"clickDateHeader", "bareDateSort", 3.0},
        {"clickTitleHeader", "bareTitleSort", 3.0},
    };
}
