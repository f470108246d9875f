// The column sort on a list kept in memory: the worked orders, ties,
// directions, kinds and the selected row as one table, then the same order as
// inserting key texts one by one, and the elapsed time.

#include "listsort/ListSort.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace listsort;

// Two columns: the key, then "r<n>" naming the row's place before the sort
// (counted from 1), so every row can be followed.
class MemoryList : public SortableList {
public:
    // Each key becomes the row {key, "r<n>"}, with n counted from 1, so a row's origin can be read
    // back after the sort has moved its cells with setCell.
    MemoryList(const QStringList& keys, const std::vector<qint64>& itemValues)
    {
        for (int row = 0; row < keys.size(); ++row) {
            cells_.push_back({keys[row], QStringLiteral("r%1").arg(row + 1)});
            // Item values default to the place n itself (1, 2, 3, ...). A non-empty itemValues is
            // indexed by row, so it must hold at least one value per key.
            values_.push_back(itemValues.empty() ? row + 1 : itemValues[row]);
        }
    }

    int rowCount() const override { return int(cells_.size()); }
    int columnCount() const override { return 2; }
    QString cell(int row, int column) const override { return cells_[row][column]; }
    void setCell(int row, int column, const QString& text) override { cells_[row][column] = text; }
    qint64 itemValue(int row) const override { return values_[row]; }
    void setItemValue(int row, qint64 value) override { values_[row] = value; }
    int currentRow() const override { return selected; }
    void setCurrentRow(int row) override { selected = row; }
    // Records the row the sort asks to scroll to. The table expects it to equal the row selected
    // afterwards, and to stay -1 when nothing was selected.
    void ensureVisible(int row) override { shown = row; }

    // The rows' places before the sort, in their new order.
    std::vector<int> order() const
    {
        std::vector<int> places;
        // mid(1) drops the leading r, so "r12" gives 12. The result is right only when the sort
        // moved column 1 together with column 0.
        for (const QStringList& row : cells_)
            places.push_back(row[1].mid(1).toInt());
        return places;
    }
    const std::vector<qint64>& itemValues() const { return values_; }
    QStringList keys() const
    {
        QStringList keys;
        for (const QStringList& row : cells_)
            keys << row[0];
        return keys;
    }

    // -1 stands for no selected row; the sort reads and sets it through currentRow and
    // setCurrentRow.
    int selected = -1;
    int shown = -1;

private:
    std::vector<QStringList> cells_;
    std::vector<qint64> values_;
};

// One row of the table test: keys sorted on column 0, the kind (absent means the default), the
// direction, and the expected order as places counted from 1.
struct SortCase {
    const char* name;
    QStringList keys;
    std::optional<int> kind;  // none: left out
    bool ascending;
    std::vector<int> order;   // places before the sort (from 1), in the new order
    std::vector<qint64> itemValuesBefore = {};  // none: 1, 2, 3, ...
    int selectedBefore = -1;
    int selectedAfter = -1;
    bool caseSensitive = true;
};

// Sorts column 0 with a clock that always reads 0, so the returned tick count plays no part here;
// a left-out kind is passed as SortKindNumber.
int sortCase(MemoryList& list, const SortCase& c)
{
    const TickCount ticks = [] { return qint64(0); };
    return c.kind ? sortListByColumn(list, 0, *c.kind, c.caseSensitive, c.ascending, ticks)
                  : sortListByColumn(list, 0, SortKindNumber, c.caseSensitive, c.ascending, ticks);
}

TEST(SortListByColumn, OrdersTiesKindsAndReselection)
{
    // Worked example, numbers ascending: keys 5, 3, 5, 1 give 1 (r4), 3 (r2), 5 (r1), 5 (r3).
    // Descending gives r3, r1, r2, r4, the exact reverse, so tied rows swap too. Ties follow
    // insertion: a later 2 equal to the first key goes in front, giving {3, 1, 2}. The four 3s
    // come out r3, r5, r6, r4, each landing after the equal key the bisection meets.
    const SortCase cases[] = {
        {"numbers ascending", {"5", "3", "5", "1"}, SortKindNumber, true, {4, 2, 1, 3}},
        {"numbers descending is the reverse", {"5", "3", "5", "1"}, SortKindNumber, false, {3, 1, 2, 4}},
        {"a later equal first key goes in front", {"2", "9", "2"}, SortKindNumber, true, {3, 1, 2}},
        {"equal keys land after the bisection's key", {"1", "7", "3", "3", "3", "3"}, SortKindNumber, true,
         {1, 3, 5, 6, 4, 2}},
        {"keys within the tolerance are equal", {"1", "3", "2.00000005", "2"}, SortKindNumber, true, {1, 3, 4, 2}},
        {"logical ascending", {"真", "假", "x", "假"}, SortKindLogical, true, {3, 1, 2, 4}},
        {"logical descending", {"真", "假", "x", "假"}, SortKindLogical, false, {4, 2, 1, 3}},
        {"already ascending stays", {"1", "2", "2", "5"}, SortKindNumber, true, {1, 2, 3, 4}},
        {"already ascending reversed", {"1", "2", "2", "5"}, SortKindNumber, false, {4, 3, 2, 1}},
        {"all equal keep their order", {"b", "a", "c"}, SortKindNumber, true, {1, 2, 3}},
        {"all equal reversed", {"b", "a", "c"}, SortKindNumber, false, {3, 2, 1}},
        {"kind 7 is text", {"b", "a", "c"}, 7, true, {2, 1, 3}},
        {"left-out kind is number", {"10", "9", "b"}, std::nullopt, true, {3, 2, 1}},
        {"text in pinyin order, digits as numbers", {"上海", "第10天", "北京", "第2天"}, SortKindText, true,
         {3, 4, 2, 1}},
        {"text with case: A after a", {"a", "c", "A"}, SortKindText, true, {1, 3, 2}},
        {"text without case: A ties with a", {"a", "c", "A"}, SortKindText, true, {3, 1, 2}, {}, -1, -1, false},
        {"dates in date order", {"2010-8-22", "2010-8-2", "2009-12-31", "2010-10-1"}, SortKindDate, true,
         {3, 2, 1, 4}},
        {"cell texts move unchanged", {" 3", "1 ", "2"}, SortKindNumber, true, {2, 3, 1}},
        {"empty list", {}, SortKindNumber, true, {}},
        {"one row stays selected", {"x"}, SortKindText, false, {1}, {7}, 0, 0},
        {"the selected row stays selected", {"3", "1", "2"}, SortKindNumber, true, {2, 3, 1}, {}, 0, 2},
        {"the selected row keeps item value 0", {"3", "1", "2"}, SortKindNumber, true, {2, 3, 1}, {0, 1, 9}, 0, 2},
        {"the selected row, not one above it with the same item value", {"3", "1", "2"}, SortKindNumber, true,
         {2, 3, 1}, {5, 9, 5}, 0, 2},
        {"the selected row of two with the same item value, descending", {"1", "3", "2"}, SortKindNumber, false,
         {2, 3, 1}, {4, 9, 4}, 0, 2},
        {"no selection stays none", {"2", "1"}, SortKindNumber, true, {2, 1}},
    };
    // Each case starts from a fresh list and its selection before the sort. It then checks the
    // order, that keys and item values moved with their rows, and that selection and scrolling
    // both ended on selectedAfter.
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryList list(c.keys, c.itemValuesBefore);
        const QStringList keysBefore = c.keys;
        list.selected = c.selectedBefore;
        sortCase(list, c);
        EXPECT_EQ(list.order(), c.order);
        QStringList movedKeys;
        std::vector<qint64> movedValues;
        // movedKeys and movedValues rebuild, from the order alone, what every row should hold. A
        // key or item value left behind at its old place then shows up as a mismatch.
        for (int place : list.order()) {
            movedKeys << keysBefore[place - 1];
            // With no itemValuesBefore the constructor gave place n the value n, so the expected
            // value is the place itself.
            movedValues.push_back(c.itemValuesBefore.empty() ? place : c.itemValuesBefore[place - 1]);
        }
        EXPECT_EQ(list.keys(), movedKeys);
        EXPECT_EQ(list.itemValues(), movedValues);
        // With item values {5, 9, 5} ascending or {4, 9, 4} descending, another row with the
        // selected row's item value ends at index 1. The selection must still land on index 2,
        // where the selected row's cells went.
        EXPECT_EQ(list.selected, c.selectedAfter);
        EXPECT_EQ(list.shown, c.selectedAfter);
    }
}

// The clock starts at 1000 and steps by 21 on each read, so a result of 21 is the gap between two
// successive reads, such as 1021 and 1042. This must hold for an empty list too.
TEST(SortListByColumn, ReturnsTheTicksItTook)
{
    for (int rows : {0, 3}) {
        MemoryList list(QStringList(rows, QStringLiteral("1")), {});
        qint64 now = 1000;
        const TickCount ticks = [&now] { return now += 21; };
        EXPECT_EQ(sortListByColumn(list, 0, SortKindNumber, true, true, ticks), 21);
    }
}

// The sort converts each key once; the order must be the one that inserting
// the key texts one by one gives.
TEST(SortListByColumn, SameOrderAsInsertingTheKeyTextsOneByOne)
{
    // Texts of every sort mixed: numbers with exponent, sign and spaces, the near-equal 2 and
    // 2.00000005, dates with and without leading zeros and one repeated, Latin case variants,
    // Chinese text, text with numbers, and an empty string.
    const QStringList mixed = {"3",        "日记2",    "2010-8-22", "abc",      "2010-8-2", "ABC",   "-1.5",
                               "2.00000005", "2",      "北京",      "2009-1-1", " 7 ",      "第10天", "第2天",
                               "",         "1e3",      "2010-8-22", "Abc",      "上海",     "0",     "2010-08-02"};
    for (SortKind kind : {SortKindNumber, SortKindText, SortKindDate}) {
        for (bool caseSensitive : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " case " << caseSensitive);
            QStringList sortedKeys;
            QStringList expected;
            for (const QString& text : mixed) {
                // Only the cleaned key decides the position. expected keeps the raw text, since
                // the sort moves cell texts unchanged.
                const QString key = cleanUpKey(text);
                // Positions are counted from 1, and one past the end appends. insert takes an
                // index from 0, hence p - 1.
                const int p = findSortedInsertPosition(sortedKeys, key, kind, caseSensitive);
                ASSERT_GE(p, 1);
                ASSERT_LE(p, sortedKeys.size() + 1);
                sortedKeys.insert(p - 1, key);
                expected.insert(p - 1, text);
            }
            MemoryList list(mixed, {});
            sortListByColumn(list, 0, kind, caseSensitive, true);
            EXPECT_EQ(list.keys(), expected);
        }
    }
}

// Each case gives the 1-based place for key among the sorted keys. Among 1, 3, a key of 3 equals
// the last and is appended at 3, and a key of 1 equals the first and goes in front at 1.
// 3.00000009 counts as equal to 3 and is appended, while 2.9999, 1e-4 below, goes at 2.
TEST(FindSortedInsertPosition, PlacesByTheTieRules)
{
    const struct {
        QStringList keys;
        QString key;
        SortKind kind;
        int position;
    } cases[] = {
        {{}, "5", SortKindNumber, 1},
        {{"1", "3"}, "3", SortKindNumber, 3},             // equal to the last: appended
        {{"1", "3"}, "1", SortKindNumber, 1},             // equal to the first: in front
        {{"1", "3", "3", "7"}, "3", SortKindNumber, 3},   // equal at the bisection: after it
        {{"1", "3"}, "3.00000009", SortKindNumber, 3},
        {{"1", "3"}, "2.9999", SortKindNumber, 2},
        {{"a", "c"}, "b", SortKindText, 2},
        {{"2010-8-2", "2010-8-22"}, "2010-8-10", SortKindDate, 2},
    };
    // The case flag is left out, so its default applies.
    for (const auto& c : cases)
        EXPECT_EQ(findSortedInsertPosition(c.keys, c.key, c.kind), c.position) << c.key.toStdString();
}

}  // namespace
