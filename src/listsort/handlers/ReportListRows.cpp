/*
 * Adapts a report list to SortableList by forwarding each call to it. Selection runs with the
 * list's signals blocked. Scrolling goes through the row's top-level item, and it is skipped when
 * topLevelItem gives null for the row.
 */
#include "listsort/handlers/ReportListRows.h"

#include "runtime/controls/ReportList.h"

namespace listsort {

int ReportListRows::rowCount() const
{
    return list_.rowCount();
}

int ReportListRows::columnCount() const
{
    return list_.columnCount();
}

QString ReportListRows::cell(int row, int column) const
{
    return list_.cell(row, column);
}

void ReportListRows::setCell(int row, int column, const QString& text)
{
    list_.setCell(row, column, text);
}

qint64 ReportListRows::itemValue(int row) const
{
    return list_.itemValue(row);
}

void ReportListRows::setItemValue(int row, qint64 value)
{
    list_.setItemValue(row, value);
}

int ReportListRows::currentRow() const
{
    return list_.currentRow();
}

void ReportListRows::setCurrentRow(int row)
{
    // The blocker restores the list's previous signal state when the function returns.
    const QSignalBlocker quiet(&list_);
    list_.selectRow(row);
}

void ReportListRows::ensureVisible(int row)
{
    if (QTreeWidgetItem* item = list_.topLevelItem(row))
        list_.scrollToItem(item);
}

}  // namespace listsort
