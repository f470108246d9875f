/*
 * Copies every row of a stepped statement into memory, then serves them through a cursor over the
 * copied rows; column values keep SQLite's storage class as Qt types.
 */
#include "store/RecordSet.h"

#include <sqlite3.h>

namespace store {

namespace {

// Picks the QVariant kind from the value's storage class in this row, so one column can give
// different kinds across rows.
QVariant columnValue(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        // Passes the byte length, so a text holding NUL characters is kept whole.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        const int size = sqlite3_column_bytes(statement, index);
        // An empty blob comes back as a null pointer; it is still bytes.
        return QVariant(size > 0 ? QByteArray(bytes, size) : QByteArray(""));
    }
    default:
        return {};
    }
}

}  // namespace

RecordSet RecordSet::read(sqlite3_stmt* statement, int& result)
{
    RecordSet set;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i)
        set.columns_.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    // Stops at the first answer that is not a row, keeping the rows read so far in the set.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(columnValue(statement, i));
        set.rows_.push_back(std::move(row));
    }
    // Lets go of the read lock at once, also after a failed step.
    sqlite3_reset(statement);
    return set;
}

QVariant RecordSet::field(const QString& column) const
{
    if (atEnd())
        return {};
    // A linear, case-insensitive search; with duplicate column names, the first one wins.
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return rows_[row_].value(i);
    }
    return {};
}

}  // namespace store
