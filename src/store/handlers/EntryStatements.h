#pragma once

// The statements the main window runs on the diary's table rj, every value
// bound to a `?`. The store's tests prepare these very texts.

#include <QString>

namespace store::statements {

// 背景颜色 holds the entry's background-music path (编辑框1), not a colour:
// the save and the modify write it there, and loading an entry plays it.
inline const QString InsertEntry =
    QStringLiteral("INSERT INTO rj ([标题],[日期],[背景颜色],[内容],[表情],[天气]) VALUES (?,?,?, ?,?,? )");
inline const QString UpdateEntry = QStringLiteral("update rj set 标题=?,日期=?,背景颜色=?,内容=? where 编号=?");
inline const QString DeleteEntry = QStringLiteral("delete from rj where 编号=?");
inline const QString AllTitles = QStringLiteral("select [标题] from rj");
// Only the columns the list shows: content and pictures stay on disk.
inline const QString ListRows = QStringLiteral("select 编号,标题,日期 from rj");
inline const QString EntryById = QStringLiteral("select * from rj where 编号=?");

// The list rows whose `column` (an item of the search category, never typed
// text) is like the bound pattern, or equal to the bound value.
inline QString searchEntries(const QString& column, bool pattern)
{
    return ListRows + QStringLiteral(" where ") + column + (pattern ? QStringLiteral(" like ?") : QStringLiteral("=?"));
}

}  // namespace store::statements
