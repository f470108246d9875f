#pragma once

// What the column sort needs of a report-style list: rows in display order
// from 0, a text in every cell, an integer item value on every row, and the
// selection. Kept apart from any widget so the ordering runs without one.

#include <QString>

namespace listsort {

class SortableList {
public:
    virtual ~SortableList() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
    virtual qint64 itemValue(int row) const = 0;
    virtual void setItemValue(int row, qint64 value) = 0;
    // -1 when no row is selected.
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;
    virtual void ensureVisible(int row) = 0;
};

}  // namespace listsort
