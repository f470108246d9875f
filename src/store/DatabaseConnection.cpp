#include "store/DatabaseConnection.h"

#include <QFile>

#include <sqlite3.h>

namespace store {

namespace {

// Another copy of the program holds the file only for one statement; a
// longer hold is another program's, and the user hears of it.
constexpr int BusyTimeoutMs = 2000;

}  // namespace

void ConnectionCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

ConnectionPtr openConnection(const QString& path, Access access, int& result)
{
    sqlite3* raw = nullptr;
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    result = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    ConnectionPtr db(raw);
    if (result != SQLITE_OK)
        return nullptr;
    sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
    return db;
}

bool isBusy(int result)
{
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace store
