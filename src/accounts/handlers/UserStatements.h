#pragma once

// The statements the login and user-information windows run on the table
// 用户, every value bound to a `?`. The store's tests prepare these very texts.

#include <QString>

namespace accounts::statements {

inline const QString AllUsers = QStringLiteral("select * from 用户");
inline const QString UserById = QStringLiteral("select * from 用户 where 编号=?");
inline const QString UpdateUser = QStringLiteral("update 用户 set 用户名=?,密码=? where 编号=?");

}  // namespace accounts::statements
