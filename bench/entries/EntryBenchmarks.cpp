/*
 * Times the diary's list refresh, content search and entry load through its own form's buttons and
 * list, each beside a baseline that does the same reads with BareEntryReader into a list of its
 * own. verify must run before the benchmarks: it sets expectedRows_ and the bare load's starting
 * row, and checks that both sides return the same row counts. The form's list 超级列表框1 is shared by
 * all the benchmarks; a search leaves it holding only the marked entries, so the load benchmarks
 * refill it first. Both entry loads end in the same editor, so only the read path differs.
 */
#include "EntryBenchmarks.h"

#include "editor/HtmlEditor.h"
#include "runtime/Form.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

const char* const BareListQuery = "select 编号,标题,日期 from rj";
const char* const BareSearchQuery = "select 编号,标题,日期 from rj where 内容 like ?";
// Index into 组合框3 that switches the search to entry content.
constexpr int SearchByContent = 3;  // 组合框3's item "内容"
// Fixed count of loads in each repetition.
constexpr int LoadsPerRepetition = 100;

QString searchPattern()
{
    // The '%' on each side makes LIKE match content that holds the marker anywhere.
    return '%' + LargeDiary::marker() + '%';
}

// Paints and runs whatever the work left queued, on both sides alike.
void settle()
{
    QCoreApplication::processEvents();
}

void expectRows(const rt::ReportList& list, int rows, const char* what)
{
    if (list.rowCount() != rows)
        throw std::runtime_error(std::string(what) + ": " + std::to_string(list.rowCount()) + " rows, not " +
                                 std::to_string(rows));
}

}  // namespace

EntryBenchmarks::EntryBenchmarks(LargeDiary& diary) : diary_(diary), bare_(diary.databasePath())
{
    // The baseline list looks like the diary's: same columns, same size, shown.
    rt::ReportList& shown = list();
    QStringList columns;
    for (int i = 0; i < shown.columnCount(); ++i)
        columns << shown.headerItem()->text(i) + ':' + QString::number(shown.columnWidth(i));
    bareList_.setColumns(columns);
    bareList_.resize(shown.size());
    bareList_.show();
}

rt::ReportList& EntryBenchmarks::list()
{
    return diary_.main().control<rt::ReportList>(QStringLiteral("超级列表框1"));
}

void EntryBenchmarks::click(const QString& button)
{
    QTest::mouseClick(&diary_.main().control<QPushButton>(button), Qt::LeftButton);
}

void EntryBenchmarks::fillListIfShort()
{
    // After the search benchmarks the list holds only the marked entries, so a refresh restores
    // every row before rows are picked by index.
    if (list().rowCount() != expectedRows_)
        click(QStringLiteral("刷新按钮"));
}

void EntryBenchmarks::verify()
{
    bare_.fillList(BareListQuery, bareList_);
    // The bare full-list query fixes the row count the program's refresh must match.
    expectedRows_ = bareList_.rowCount();
    click(QStringLiteral("刷新按钮"));
    expectRows(list(), expectedRows_, "refresh");

    rt::Form& main = diary_.main();
    // Chooses the content search and types the marker; 超级按钮7 then runs the search, which must find
    // exactly the entries LargeDiary marked.
    main.control<QComboBox>(QStringLiteral("组合框3")).setCurrentIndex(SearchByContent);
    main.control<QLineEdit>(QStringLiteral("查询编辑框")).setText(LargeDiary::marker());
    click(QStringLiteral("超级按钮7"));
    expectRows(list(), diary_.markedEntries(), "search");
    bare_.fillList(BareSearchQuery, bareList_, searchPattern());
    expectRows(bareList_, diary_.markedEntries(), "bare search");

    // The baseline loads from the last row downward, away from the rows the program's loads take
    // from row 1 up.
    nextBareLoadRow_ = expectedRows_ - 1;
}

void EntryBenchmarks::refresh(benchmark::State& state)
{
    for (auto _ : state) {
        click(QStringLiteral("刷新按钮"));
        settle();
    }
}

void EntryBenchmarks::bareRefresh(benchmark::State& state)
{
    for (auto _ : state) {
        bare_.fillList(BareListQuery, bareList_);
        settle();
    }
}

void EntryBenchmarks::search(benchmark::State& state)
{
    for (auto _ : state) {
        click(QStringLiteral("超级按钮7"));
        settle();
    }
}

void EntryBenchmarks::bareSearch(benchmark::State& state)
{
    for (auto _ : state) {
        bare_.fillList(BareSearchQuery, bareList_, searchPattern());
        settle();
    }
}

void EntryBenchmarks::load(benchmark::State& state)
{
    fillListIfShort();
    for (auto _ : state) {
        // The counter never resets between repetitions, so with 9 repetitions of 100 loads it
        // takes rows 1 to 900, each once; the list needs more rows than that.
        list().selectRow(nextLoadRow_++);
        settle();
    }
}

void EntryBenchmarks::bareLoad(benchmark::State& state)
{
    fillListIfShort();
    auto& editor = diary_.main().control<editor::HtmlEditor>(QStringLiteral("网页编辑框1"));
    for (auto _ : state) {
        // The row's item value is its 编号, which the bare reader uses to fetch the entry.
        const BareEntry entry = bare_.read(list().itemValue(nextBareLoadRow_--));
        editor.setDocumentHtml(entry.html);
        settle();
    }
}

std::string EntryBenchmarks::chosenRows() const
{
    // After 900 loads nextLoadRow_ is 901, giving "1 to 900", and nextBareLoadRow_ is
    // expectedRows_ - 901, so the +1 names the last row read.
    return "loadEntry chose rows 1 to " + std::to_string(nextLoadRow_ - 1) + ", bareEntryLoad read rows " +
           std::to_string(expectedRows_ - 1) + " down to " + std::to_string(nextBareLoadRow_ + 1) + " of " +
           std::to_string(expectedRows_) + ", each once";
}

std::vector<Comparison> EntryBenchmarks::registerAll()
{
    const auto add = [this](const char* name, void (EntryBenchmarks::*run)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(name, [this, run](benchmark::State& state) { (this->*run)(state); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(9)
            ->ReportAggregatesOnly();
    };
    add("refreshEntryList", &EntryBenchmarks::refresh);
    add("bareListFill", &EntryBenchmarks::bareRefresh);
    add("contentSearch", &EntryBenchmarks::search);
    add("bareContentSearch", &EntryBenchmarks::bareSearch);
    // A fixed count keeps every chosen row a new one: 9 x 100 rows per side.
    add("loadEntry", &EntryBenchmarks::load)->Iterations(LoadsPerRepetition);
    add("bareEntryLoad", &EntryBenchmarks::bareLoad)->Iterations(LoadsPerRepetition);
    return {
        {"refreshEntryList", "bareListFill", 2.0},
        {"contentSearch", "bareContentSearch", 1.5},
        {"loadEntry", "bareEntryLoad", 0},
    };
}
