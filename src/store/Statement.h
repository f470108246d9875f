#pragma once

// Prepared SQLite statements with their `?` values bound in order.

#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares exactly one statement and binds `values` to its `?` in order:
// QString as text (a null string as empty text), QByteArray as a blob (an
// empty one as an empty blob, not NULL), integers as integers, floating
// point as real, an invalid QVariant as NULL. Null when the engine rejects
// the text, when more than one statement is given, when the number of
// values differs from the number of `?`, or when a value has another type.
// `result` gets SQLITE_OK, or the engine's error (SQLITE_MISUSE when no
// connection is open, SQLITE_ERROR for more than one statement, SQLITE_RANGE
// or SQLITE_MISMATCH for values that do not fit).
StatementPtr prepareBound(sqlite3* db, const QString& sql, const QVariantList& values, int& result);

}  // namespace store
