#pragma once

// Sorting a report-style list by the texts of one column, without moving
// rows: the new order is built by binary insertion, then every cell text
// and item value is written back in that order and the selected row stays
// selected wherever it went.

#include "listsort/SortKeys.h"
#include "listsort/SortableList.h"

#include <QStringList>

#include <functional>

namespace listsort {

using TickCount = std::function<qint64()>;
// Milliseconds of a steady clock.
qint64 systemTickCount();

// Ties are not kept in list order: a key equal to the first key goes in
// front of it once a larger key is in the list, and one equal to a key met
// while bisecting goes right after that key. Descending is the exact
// reverse of ascending. Item values move with their rows and are never
// changed. Returns the milliseconds the sort took.
int sortListByColumn(SortableList& list, int column, int kind = SortKindNumber, bool caseSensitive = true,
                     bool ascending = true, const TickCount& tickCount = systemTickCount);

// The 1-based place at which `newKey` goes among `sortedKeys` (ascending for
// `kind`, which is a number, text or date kind); size + 1 appends.
int findSortedInsertPosition(const QStringList& sortedKeys, const QString& newKey, SortKind kind,
                             bool caseSensitive = true);

}  // namespace listsort
