/*
 * Sorts a list by one column's keys without moving rows. sortListByColumn snapshots every key,
 * cell and item value. insertionOrder turns the cleaned keys into an order of source rows by
 * binary insertion, and the snapshot is then written back in that order or its reverse.
 * insertPosition is the bisecting rule that both the sort and findSortedInsertPosition use.
 */
#include "listsort/ListSort.h"

#include <QCollatorSortKey>

#include <chrono>
#include <vector>

namespace listsort {

namespace {

// The insertion rule shared by both entry points. `compareWith(i)` says how
// the new key compares with stored key i (1-based): below (<0), equal (0) or
// above (>0).
template <class CompareWith>
int insertPosition(int count, const CompareWith& compareWith)
{
    if (count == 0)
        return 1;
    // A key not below the last goes after it, so a key equal to the last lands behind it; with one
    // stored key, this test alone settles the place.
    if (compareWith(count) >= 0)
        return count + 1;
    if (compareWith(1) <= 0)
        return 1;
    int lo = 1;
    int hi = count;
    // Bisection keeps stored key lo below the new key and key hi above it; for stored 1, 3, 5 and
    // new 4, mid 2 moves lo to 2, the loop stops, and the place is 3.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const int order = compareWith(mid);
        if (order == 0)
            return mid + 1;
        if (order < 0)
            hi = mid;
        else
            lo = mid;
    }
    return lo + 1;
}

int sign(int value)
{
    // Collator comparisons may return any negative or positive int; this folds them to -1, 0 or 1.
    return (value > 0) - (value < 0);
}

double numericKey(const QString& text, SortKind kind)
{
    return kind == SortKindDate ? dateValue(text) : numberValue(text);
}

// The new order as source rows: each row's key is converted once, which
// gives the same comparisons as converting at every one.
std::vector<int> insertionOrder(const QStringList& keys, SortKind kind, bool caseSensitive)
{
    const int count = int(keys.size());
    std::vector<int> order;
    order.reserve(count);
    const auto insert = [&order](int row, const auto& compareNewWith) {
        // Places are 1-based, so place i reads the row at order[i - 1], and place p is inserted
        // before index p - 1.
        const int p = insertPosition(int(order.size()), [&](int i) { return compareNewWith(order[i - 1]); });
        order.insert(order.begin() + (p - 1), row);
    };
    if (kind == SortKindLogical) {
        for (int row = 0; row < count; ++row) {
            // Logical keys take no bisection: rows whose key is 假 are appended in row order, and
            // every other row goes to the front, so those rows end up in reverse row order ahead
            // of them.
            if (keys[row] == QStringLiteral("假"))
                order.push_back(row);
            else
                order.insert(order.begin(), row);
        }
    } else if (kind == SortKindText) {
        const QCollator collator = textCollator(caseSensitive);
        std::vector<QCollatorSortKey> collated;
        collated.reserve(count);
        for (const QString& key : keys)
            collated.push_back(collator.sortKey(key));
        for (int row = 0; row < count; ++row)
            insert(row, [&](int stored) { return sign(collated[row].compare(collated[stored])); });
    } else {
        std::vector<double> values;
        values.reserve(count);
        for (const QString& key : keys)
            values.push_back(numericKey(key, kind));
        for (int row = 0; row < count; ++row)
            insert(row, [&](int stored) { return compareNumbers(values[row], values[stored]); });
    }
    return order;
}

}  // namespace

qint64 systemTickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int findSortedInsertPosition(const QStringList& sortedKeys, const QString& newKey, SortKind kind,
                             bool caseSensitive)
{
    const int count = int(sortedKeys.size());
    if (kind == SortKindText) {
        const QCollator collator = textCollator(caseSensitive);
        return insertPosition(count, [&](int i) { return sign(collator.compare(newKey, sortedKeys[i - 1])); });
    }
    const double value = numericKey(newKey, kind);
    return insertPosition(count, [&](int i) { return compareNumbers(value, numericKey(sortedKeys[i - 1], kind)); });
}

int sortListByColumn(SortableList& list, int column, int kind, bool caseSensitive, bool ascending,
                     const TickCount& tickCount)
{
    const qint64 start = tickCount();
    const SortKind settled = settleSortKind(kind);

    const int selected = list.currentRow();

    const int rows = list.rowCount();
    const int columns = list.columnCount();
    QStringList keys;
    keys.reserve(rows);
    std::vector<QString> cells;
    cells.reserve(size_t(rows) * size_t(columns));
    std::vector<qint64> itemValues;
    itemValues.reserve(rows);
    // Everything is read before anything is written, because the write-back overwrites rows in
    // place and would otherwise read a source row after overwriting it.
    for (int row = 0; row < rows; ++row) {
        keys << cleanUpKey(list.cell(row, column));
        for (int j = 0; j < columns; ++j)
            cells.push_back(list.cell(row, j));
        itemValues.push_back(list.itemValue(row));
    }
    const std::vector<int> order = insertionOrder(keys, settled, caseSensitive);

    // The selected row is followed by its place, not by its item value:
    // item values need not be unique, and 0 is a valid one.
    int selectedTarget = -1;
    for (int target = 0; target < rows; ++target) {
        // Descending reads the order from its end: with order 2, 0, 1, target 0 takes source 1 and
        // target 2 takes source 2.
        const int source = order[ascending ? target : rows - 1 - target];
        for (int j = 0; j < columns; ++j)
            list.setCell(target, j, cells[size_t(source) * columns + j]);
        list.setItemValue(target, itemValues[source]);
        // With no selection, currentRow is -1, which matches no source, so nothing is reselected.
        if (source == selected)
            selectedTarget = target;
    }

    if (selectedTarget != -1) {
        list.setCurrentRow(selectedTarget);
        list.ensureVisible(selectedTarget);
    }
    return int(tickCount() - start);
}

}  // namespace listsort
