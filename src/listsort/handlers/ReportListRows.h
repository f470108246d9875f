#pragma once

#include "listsort/SortableList.h"

namespace rt {
class ReportList;
}

namespace listsort {

// A report list as the sort sees it. Selecting a row from here raises no
// selection event: the row shows the same entry it showed before the sort.
class ReportListRows : public SortableList {
public:
    explicit ReportListRows(rt::ReportList& list) : list_(list) {}

    int rowCount() const override;
    int columnCount() const override;
    QString cell(int row, int column) const override;
    void setCell(int row, int column, const QString& text) override;
    qint64 itemValue(int row) const override;
    void setItemValue(int row, qint64 value) override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    void ensureVisible(int row) override;

private:
    rt::ReportList& list_;
};

}  // namespace listsort
