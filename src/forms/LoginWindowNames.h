#pragma once

#include <QString>

// The login window's controls that handlers look up, named once for the
// window's definition and its view.
namespace forms::login {

inline const QString UserName = QStringLiteral("用户名框");
inline const QString Password = QStringLiteral("密码框");
inline const QString TypedDigest = QStringLiteral("编辑框1");
inline const QString StoredDigest = QStringLiteral("真实密码框");
inline const QString ExitButton = QStringLiteral("超级按钮2");

}  // namespace forms::login
