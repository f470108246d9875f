#pragma once

#include "forms/UserInfoWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/ReportList.h"

#include <QLineEdit>

namespace forms {

// The user-information window's controls, by what they hold.
struct UserInfoWindowView {
    explicit UserInfoWindowView(const rt::Form& window)
        : userName(window.control<QLineEdit>(userInfo::UserName)),
          oldPassword(window.control<QLineEdit>(userInfo::OldPassword)),
          newPassword(window.control<QLineEdit>(userInfo::NewPassword)),
          confirmation(window.control<QLineEdit>(userInfo::Confirmation)),
          storedDigest(window.control<QLineEdit>(userInfo::StoredDigest)),
          oldPasswordDigest(window.control<QLineEdit>(userInfo::OldPasswordDigest)),
          newPasswordDigest(window.control<QLineEdit>(userInfo::NewPasswordDigest)),
          users(window.control<rt::ReportList>(userInfo::Users))
    {
    }

    QLineEdit& userName;            // 新用户名框
    QLineEdit& oldPassword;         // 编辑框2, as typed
    QLineEdit& newPassword;         // 新密码框
    QLineEdit& confirmation;        // 确认密码框, the new password again
    QLineEdit& storedDigest;        // 编辑框3, the loaded user's stored digest
    QLineEdit& oldPasswordDigest;   // 编辑框4, digest of the old password
    QLineEdit& newPasswordDigest;  // 编辑框1, digest of the new password, the one stored
    rt::ReportList& users;          // 超级列表框2, hidden
};

}  // namespace forms
