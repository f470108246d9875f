#pragma once

#include "forms/LoginWindowNames.h"
#include "runtime/Form.h"

#include <QLineEdit>

namespace forms {

// The login window's controls, by what they hold.
struct LoginWindowView {
    explicit LoginWindowView(const rt::Form& window)
        : userName(window.control<QLineEdit>(login::UserName)),
          password(window.control<QLineEdit>(login::Password)),
          typedDigest(window.control<QLineEdit>(login::TypedDigest)),
          storedDigest(window.control<QLineEdit>(login::StoredDigest))
    {
    }

    QLineEdit& userName;      // 用户名框, the first user's name
    QLineEdit& password;      // 密码框, as typed
    QLineEdit& typedDigest;   // 编辑框1, digest of what is typed
    QLineEdit& storedDigest;  // 真实密码框, the first user's stored digest
};

}  // namespace forms
