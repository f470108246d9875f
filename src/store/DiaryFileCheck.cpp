#include "store/DiaryFileCheck.h"

#include "store/DatabaseConnection.h"
#include "store/Statement.h"

#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace store {

namespace {

struct DiaryTable {
    const char* name;
    QStringList columns;
};

const DiaryTable DiaryTables[] = {
    {"rj", {"编号", "标题", "日期", "背景颜色", "内容", "表情", "天气"}},
    {"用户", {"编号", "用户名", "密码"}},
};

DiaryFileState failed(int result)
{
    return isBusy(result) ? DiaryFileState::Busy : DiaryFileState::Damaged;
}

// The engine answers a single row "ok" when it finds nothing wrong.
DiaryFileState quickCheck(sqlite3* db)
{
    int result = SQLITE_OK;
    StatementPtr check = prepareBound(db, QStringLiteral("PRAGMA quick_check"), {}, result);
    if (!check)
        return failed(result);
    result = sqlite3_step(check.get());
    if (result != SQLITE_ROW)
        return failed(result);
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const bool ok = answer && qstrcmp(answer, "ok") == 0 && sqlite3_step(check.get()) == SQLITE_DONE;
    return ok ? DiaryFileState::Good : DiaryFileState::Damaged;
}

DiaryFileState tableState(sqlite3* db, const DiaryTable& table)
{
    int result = SQLITE_OK;
    StatementPtr info = prepareBound(db, QStringLiteral("select name from pragma_table_info(?)"),
                                     {QString::fromUtf8(table.name)}, result);
    if (!info)
        return failed(result);
    QStringList present;
    while ((result = sqlite3_step(info.get())) == SQLITE_ROW)
        present << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
    if (result != SQLITE_DONE)
        return failed(result);
    for (const QString& column : table.columns)
        if (!present.contains(column, Qt::CaseInsensitive))
            return DiaryFileState::NotADiary;
    return DiaryFileState::Good;
}

DiaryFileState check(const QString& path, bool everyPage)
{
    if (!QFileInfo(path).isFile())
        return DiaryFileState::Missing;
    int result = SQLITE_OK;
    const ConnectionPtr db = openConnection(path, Access::ReadOnly, result);
    if (!db)
        return failed(result);
    if (everyPage) {
        const DiaryFileState pages = quickCheck(db.get());
        if (pages != DiaryFileState::Good)
            return pages;
    }
    for (const DiaryTable& table : DiaryTables) {
        const DiaryFileState state = tableState(db.get(), table);
        if (state != DiaryFileState::Good)
            return state;
    }
    return DiaryFileState::Good;
}

}  // namespace

DiaryFileState checkDiaryFile(const QString& path)
{
    return check(path, true);
}

DiaryFileState checkDiaryTables(const QString& path)
{
    return check(path, false);
}

}  // namespace store
