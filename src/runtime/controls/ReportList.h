#pragma once

#include <QTreeWidget>

namespace rt {

// A report-style list: titled columns, one item value per row, header clicks.
class ReportList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReportList(QWidget* parent = nullptr);

    // Columns as "title:width".
    void setColumns(const QStringList& columns);

    void clearRows();
    int appendRow(const QString& firstCell, qint64 itemValue);
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    qint64 itemValue(int row) const;
    void setItemValue(int row, qint64 value);
    QString columnTitle(int column) const;
    void setColumnTitle(int column, const QString& title);
    int rowCount() const { return topLevelItemCount(); }
    // Index of the selected row, -1 when none.
    int currentRow() const;
    void selectRow(int row);

signals:
    void rowChosen();
    void headerClicked(int column);
};

}  // namespace rt
