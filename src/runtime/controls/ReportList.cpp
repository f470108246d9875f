/*
 * Wraps QTreeWidget as a flat single-selection list whose rows are the top-level items. Each row
 * carries one 64-bit item value in column 0's user role, and the columns are built from
 * "title:width" entries. Header clicks pass on as headerClicked. A change of selection raises
 * rowChosen only while some row is selected, and clearRows keeps that signal quiet.
 */
#include "runtime/controls/ReportList.h"

#include <QHeaderView>

namespace rt {

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportList::headerClicked);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Losing the selection is also a selection change; this check keeps it from counting as a
        // choice.
        if (currentRow() >= 0)
            emit rowChosen();
    });
}

void ReportList::setColumns(const QStringList& columns)
{
    QStringList titles;
    for (const QString& column : columns)
        titles << column.section(':', 0, 0);
    setColumnCount(int(titles.size()));
    setHeaderLabels(titles);
    // "Price:80" gives the title "Price" and the width 80. An entry without a colon gets width 0,
    // since the empty second section converts to 0.
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns[i].section(':', 1, 1).toInt());
}

void ReportList::clearRows()
{
    // With this list's signals blocked, itemSelectionChanged is not raised while the items are
    // cleared, so no rowChosen can follow either.
    const QSignalBlocker blocker(this);
    clear();
}

int ReportList::appendRow(const QString& firstCell, qint64 itemValue)
{
    auto* item = new QTreeWidgetItem(QStringList{firstCell});
    item->setData(0, Qt::UserRole, itemValue);
    addTopLevelItem(item);
    // New items always go last, so the new row's index is the count less one.
    return topLevelItemCount() - 1;
}

void ReportList::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

QString ReportList::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

qint64 ReportList::itemValue(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row outside the list reads as 0, the same as a stored 0.
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void ReportList::setItemValue(int row, qint64 value)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setData(0, Qt::UserRole, value);
}

QString ReportList::columnTitle(int column) const
{
    return headerItem()->text(column);
}

void ReportList::setColumnTitle(int column, const QString& title)
{
    headerItem()->setText(column, title);
}

int ReportList::currentRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // In single selection the first selected item is the only one; its top-level index is the row.
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ReportList::selectRow(int row)
{
    // An index outside the list selects nothing. Otherwise a changed selection goes through
    // itemSelectionChanged, so listeners see rowChosen.
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        setCurrentItem(item);
        item->setSelected(true);
    }
}

}  // namespace rt
