#include "store/Database.h"

#include "store/RecordSet.h"
#include "store/Statement.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace store {

namespace {

constexpr int BusyTimeoutMs = 5000;

// Every open connection of the process. In rollback-journal mode a record
// set that stands on a row holds a read lock, and a write cannot commit
// while any connection holds one; the login's record set is never closed.
// So a write first parks the sets of all connections here.
std::vector<Database*>& openConnections()
{
    static std::vector<Database*> connections;
    return connections;
}

bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

Database::Database(QObject* parent) : QObject(parent) {}

Database::~Database()
{
    closeConnection();
}

bool Database::open(const QString& path, const QString& /*user*/, const QString& /*password*/)
{
    closeConnection();
    // SQLite takes an empty file for an empty database; a diary file never is one.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return false;

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // SQLite reads the file lazily: reading the schema tells a database from
    // any other file. The rollback journal keeps the one file complete.
    if (!run(db, "select count(*) from sqlite_master") || !run(db, "PRAGMA journal_mode=DELETE")) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    openConnections().push_back(this);
    return true;
}

void Database::closeConnection()
{
    recordSets_.clear();
    if (!db_)
        return;
    auto& connections = openConnections();
    connections.erase(std::remove(connections.begin(), connections.end(), this), connections.end());
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

int Database::query(const QString& sql, const QVariantList& values)
{
    StatementPtr statement = prepareBound(db_, sql, values);
    if (!statement || sqlite3_column_count(statement.get()) == 0)
        return NoRecordSet;
    auto set = std::make_unique<RecordSet>(std::move(statement));
    if (!set->started())
        return NoRecordSet;
    // Handles are never reused, so closing a stale one cannot hit a live set.
    recordSets_[++lastHandle_] = std::move(set);
    return lastHandle_;
}

RecordSet* Database::recordSet(int handle)
{
    const auto found = recordSets_.find(handle);
    return found == recordSets_.end() ? nullptr : found->second.get();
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

void Database::parkRecordSets()
{
    for (auto& [handle, set] : recordSets_)
        set->park();
}

bool Database::execute(const QString& sql, const QVariantList& values)
{
    changes_ = 0;
    StatementPtr statement = prepareBound(db_, sql, values);
    if (!statement)
        return false;
    if (!sqlite3_stmt_readonly(statement.get())) {
        for (Database* connection : openConnections())
            connection->parkRecordSets();
    }
    // The total's difference stays 0 for statements that change no rows,
    // where sqlite3_changes would repeat an earlier statement's count.
    const sqlite3_int64 before = sqlite3_total_changes64(db_);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE)
        return false;
    changes_ = int(sqlite3_total_changes64(db_) - before);
    return true;
}

}  // namespace store
