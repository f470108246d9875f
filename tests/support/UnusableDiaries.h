#pragma once

// Databases with the diary's tables that the program still cannot use as
// its diary, each made from the template by a few statements, with a word
// that a message refusing it must name.

#include "store/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct UnusableDiary {
    const char* what;
    QStringList statements;
    QString named;
};

// Runs `statements` on the database file at `path`; false when one fails.
inline bool changeDatabase(const QString& path, const QStringList& statements)
{
    store::Database db;
    if (!db.open(path, "admin", {}))
        return false;
    for (const QString& statement : statements)
        if (!db.execute(statement))
            return false;
    return true;
}

// A diary's bytes with the last page given over to noise: the engine opens
// it and reads its tables and users, only a look at every page finds it damaged.
inline QByteArray withLastPageOfNoise(QByteArray diary)
{
    return diary.replace(diary.size() - 4096, 4096, QByteArray(4096, '\xa5'));
}

// rj made again as `columns`, holding the template's rows and then `rows`.
inline QStringList rebuildRj(const QString& columns, const QStringList& rows = {})
{
    QStringList statements{"create table rj_new (" + columns + ")", "insert into rj_new select * from rj"};
    for (const QString& row : rows)
        statements << "insert into rj_new (编号, 标题, 日期, 内容) values (" + row + ")";
    return statements << "drop table rj"
                      << "alter table rj_new rename to rj";
}

inline const std::vector<UnusableDiary>& unusableDiaries()
{
    static const std::vector<UnusableDiary> diaries{
        {"a trigger that deletes every other entry",
         {"CREATE TRIGGER wipe AFTER INSERT ON rj BEGIN DELETE FROM rj WHERE 编号<>new.编号; END;"},
         "触发器“wipe”"},
        {"a trigger on the users", {"create trigger keep before update on 用户 begin select raise(ignore); end"}, "keep"},
        {"rj a view", {"alter table rj rename to entries", "create view rj as select * from entries"}, "视图"},
        {"编号 with a real and a text value",
         rebuildRj("编号 NUMERIC PRIMARY KEY, 标题 TEXT, 日期 TEXT, 背景颜色 TEXT, 内容 TEXT, 表情 BLOB, 天气 BLOB",
                   {"2.6, '二点六', '2020-1-1', '<P>2.6</P>'", "'abc', '文字', '2020-1-2', '<P>abc</P>'"}),
         "2.6"},
        {"编号 with a text value",
         rebuildRj("编号 TEXT, 标题 TEXT, 日期 TEXT, 背景颜色 TEXT, 内容 TEXT, 表情 BLOB, 天气 BLOB",
                   {"'abc', '文字', '2020-1-2', '<P>abc</P>'"}),
         "'539'"},
        {"编号 integers that nothing numbers",
         rebuildRj("编号 INTEGER, 标题 TEXT, 日期 TEXT, 背景颜色 TEXT, 内容 TEXT, 表情 BLOB, 天气 BLOB"), "自动编号"},
        {"编号 a key of its own",
         rebuildRj("编号 INTEGER PRIMARY KEY DESC, 标题 TEXT, 日期 TEXT, 背景颜色 TEXT, 内容 TEXT, 表情 BLOB, 天气 BLOB"),
         "自动编号"},
        {"标题 a number column",
         rebuildRj("编号 INTEGER PRIMARY KEY, 标题 NUMERIC, 日期 TEXT, 背景颜色 TEXT, 内容 TEXT, 表情 BLOB, 天气 BLOB"),
         "标题"},
        {"a user without a name", {"update 用户 set 用户名 = NULL"}, "用户名"},
        {"a user without a password", {"update 用户 set 密码 = NULL"}, "密码"},
        {"a password not in the stored form", {"update 用户 set 密码 = '8'"}, "密码"},
        {"no user", {"delete from 用户"}, "没有任何用户"},
    };
    return diaries;
}
