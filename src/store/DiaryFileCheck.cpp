#include "store/DiaryFileCheck.h"

#include "store/Statement.h"

#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <memory>

namespace store {

namespace {

// Another copy of the program may be writing the file just now.
constexpr int BusyTimeoutMs = 2000;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ReadOnlyConnection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct DiaryTable {
    const char* name;
    QStringList columns;
};

const DiaryTable DiaryTables[] = {
    {"rj", {"编号", "标题", "日期", "背景颜色", "内容", "表情", "天气"}},
    {"用户", {"编号", "用户名", "密码"}},
};

// The engine answers a single row "ok" when it finds nothing wrong.
bool passesQuickCheck(sqlite3* db)
{
    int prepared = 0;
    StatementPtr check = prepareBound(db, QStringLiteral("PRAGMA quick_check"), {}, prepared);
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return false;
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return answer && qstrcmp(answer, "ok") == 0 && sqlite3_step(check.get()) == SQLITE_DONE;
}

bool hasColumns(sqlite3* db, const DiaryTable& table)
{
    int prepared = 0;
    StatementPtr info = prepareBound(db, QStringLiteral("select name from pragma_table_info(?)"),
                                     {QString::fromUtf8(table.name)}, prepared);
    if (!info)
        return false;
    QStringList present;
    while (sqlite3_step(info.get()) == SQLITE_ROW)
        present << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
    for (const QString& column : table.columns)
        if (!present.contains(column, Qt::CaseInsensitive))
            return false;
    return true;
}

}  // namespace

DiaryFileState checkDiaryFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return DiaryFileState::Missing;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    ReadOnlyConnection db(raw);
    sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
    if (rc != SQLITE_OK || !passesQuickCheck(db.get()))
        return DiaryFileState::Damaged;
    for (const DiaryTable& table : DiaryTables)
        if (!hasColumns(db.get(), table))
            return DiaryFileState::NotADiary;
    return DiaryFileState::Good;
}

}  // namespace store
