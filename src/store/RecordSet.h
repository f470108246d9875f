#pragma once

// The rows of one query, read whole when the query runs. Holding no
// statement open, a set keeps no read lock between events: a second copy of
// the program can write while this one stands on a row. Queries read only
// the columns they need, so this copies no more than a walk would.

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <vector>

struct sqlite3_stmt;

namespace store {

class RecordSet {
public:
    // Steps `statement` to its end and resets it. `result` is SQLITE_DONE when
    // every row was read, else the engine's error (busy, damaged, ...).
    static RecordSet read(sqlite3_stmt* statement, int& result);

    void firstRow() { row_ = 0; }
    bool atEnd() const { return row_ >= rows_.size(); }
    void nextRow()
    {
        if (!atEnd())
            ++row_;
    }
    // The current row's value of `column` (named case-insensitively): qint64,
    // double, QString or QByteArray, or a null QVariant for NULL, an unknown
    // column or no current row.
    QVariant field(const QString& column) const;

private:
    QStringList columns_;
    std::vector<QVariantList> rows_;
    size_t row_ = 0;
};

}  // namespace store
