#pragma once

#include <QString>

// The user-information window's controls that handlers look up, named once
// for the window's definition and its view.
namespace forms::userInfo {

inline const QString UserName = QStringLiteral("新用户名框");
inline const QString OldPassword = QStringLiteral("编辑框2");
inline const QString NewPassword = QStringLiteral("新密码框");
inline const QString Confirmation = QStringLiteral("确认密码框");
inline const QString StoredDigest = QStringLiteral("编辑框3");
inline const QString OldPasswordDigest = QStringLiteral("编辑框4");
inline const QString NewPasswordDigest = QStringLiteral("编辑框1");
inline const QString Users = QStringLiteral("超级列表框2");

}  // namespace forms::userInfo
