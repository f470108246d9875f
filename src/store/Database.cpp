#include "store/Database.h"

#include "store/RecordSet.h"
#include "store/Statement.h"

#include <QFileInfo>

#include <sqlite3.h>


namespace store {

namespace {

bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

Database::Database(QObject* parent) : QObject(parent) {}

Database::~Database()
{
    closeFile();
}

bool Database::open(const QString& path, const QString& /*user*/, const QString& /*password*/)
{
    closeFile();
    // SQLite takes an empty file for an empty database; a diary file never is one.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return false;

    int result = SQLITE_OK;
    ConnectionPtr db = openConnection(path, Access::ReadWrite, result);
    // SQLite reads the file lazily: reading the schema tells a database from
    // any other file. The rollback journal keeps the one file complete.
    if (!db || !run(db.get(), "select count(*) from sqlite_master") || !run(db.get(), "PRAGMA journal_mode=DELETE"))
        return false;
    db_ = std::move(db);
    return true;
}

void Database::closeFile()
{
    recordSets_.clear();
    db_.reset();
}

bool Database::succeeded(int result)
{
    switch (result & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
        failure_ = Failure::None;
        return true;
    case SQLITE_ERROR:
    case SQLITE_RANGE:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
        failure_ = Failure::Statement;
        return false;
    default:
        failure_ = Failure::File;
        return false;
    }
}

int Database::query(const QString& sql, const QVariantList& values)
{
    int result = SQLITE_OK;
    StatementPtr statement = prepareBound(db_.get(), sql, values, result);
    if (!succeeded(result))
        return NoRecordSet;
    // A statement that returns no rows is not run at all.
    if (sqlite3_column_count(statement.get()) == 0) {
        failure_ = Failure::Statement;
        return NoRecordSet;
    }
    RecordSet set = RecordSet::read(statement.get(), result);
    if (!succeeded(result))
        return NoRecordSet;
    // Handles are never reused, so closing a stale one cannot hit a live set.
    recordSets_.emplace(++lastHandle_, std::move(set));
    return lastHandle_;
}

RecordSet* Database::recordSet(int handle)
{
    const auto found = recordSets_.find(handle);
    return found == recordSets_.end() ? nullptr : &found->second;
}

void Database::firstRow(int handle)
{
    if (RecordSet* set = recordSet(handle))
        set->firstRow();
}

bool Database::atEnd(int handle)
{
    RecordSet* set = recordSet(handle);
    return !set || set->atEnd();
}

void Database::nextRow(int handle)
{
    if (RecordSet* set = recordSet(handle))
        set->nextRow();
}

QVariant Database::field(int handle, const QString& column)
{
    RecordSet* set = recordSet(handle);
    return set ? set->field(column) : QVariant();
}

void Database::close(int handle)
{
    recordSets_.erase(handle);
}

bool Database::execute(const QString& sql, const QVariantList& values)
{
    changes_ = 0;
    int result = SQLITE_OK;
    StatementPtr statement = prepareBound(db_.get(), sql, values, result);
    if (!succeeded(result))
        return false;
    // The total's difference stays 0 for statements that change no rows,
    // where sqlite3_changes would repeat an earlier statement's count.
    const sqlite3_int64 before = sqlite3_total_changes64(db_.get());
    result = SQLITE_ROW;
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement.get());
    if (!succeeded(result))
        return false;
    changes_ = int(sqlite3_total_changes64(db_.get()) - before);
    return true;
}

}  // namespace store
