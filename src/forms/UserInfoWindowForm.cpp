/*
 * Builds the user-information window's definition: a fixed-border dialog with a tiled background,
 * where the user name and the old, new and confirmation passwords are typed. It has OK and Cancel
 * buttons and a hint, and it owns its own database control. Hidden controls hold the digests, a
 * refresh button and the user list. The bindings send password edits, button clicks, refresh and
 * list selection to handlers named by string.
 */
#include "forms/ControlTable.h"
#include "forms/Forms.h"
#include "forms/UserInfoWindowNames.h"

namespace forms {

using K = rt::ControlKind;
using E = rt::Event;

rt::WindowDef userInfoWindow()
{
    rt::WindowDef def;
    def.name = "UserInfoWindow";
    def.caption = "用户信息修改";
    def.size = QSize(225, 253);
    def.fixedBorder = true;
    def.background = QColor(247, 247, 249);
    def.backgroundPicture = DialogBackgroundPicture;
    def.pictureMode = rt::PictureMode::Tile;
    def.icon = TrayIconPicture;

    // The user list and the digest boxes lie right of the window's edge and
    // stay hidden: the window always works on the first user.
    rt::ControlDef users = hidden(control(userInfo::Users, K::ReportList, 288, 184, 184, 80));
    // Three columns, for the id, the user name and the password.
    users.items = QStringList{"编号:50", "用户名:50", "密码:50"};

    def.controls = {
        control("透明标签1", K::TransparentLabel, 16, 16, 55, 16, "修改用户："),
        control(userInfo::UserName, K::EditBox, 80, 13, 100, 20),
        control("透明标签5", K::TransparentLabel, 28, 48, 44, 24, "原密码："),
        control(userInfo::OldPassword, K::PasswordBox, 80, 48, 100, 20),
        control("透明标签2", K::TransparentLabel, 28, 80, 48, 24, "新密码："),
        control(userInfo::NewPassword, K::PasswordBox, 80, 81, 100, 20),
        control("透明标签3", K::TransparentLabel, 4, 113, 72, 24, "确认新密码："),
        control(userInfo::Confirmation, K::PasswordBox, 80, 116, 100, 20),
        control("超级按钮1", K::Button, 31, 154, 50, 25, "确 定"),
        control("超级按钮2", K::Button, 129, 155, 50, 25, "取 消"),
        control("透明标签4", K::TransparentLabel, 37, 190, 144, 24,
                "  【请直接修改用户名】 输入原密码后再修改新密码\r\n"),
        hidden(control(userInfo::StoredDigest, K::PasswordBox, 288, 24, 80, 20)),
        hidden(control(userInfo::OldPasswordDigest, K::PasswordBox, 280, 56, 80, 20)),
        hidden(control("按钮1", K::Button, 320, 120, 80, 32, "刷新")),
        hidden(control(userInfo::NewPasswordDigest, K::EditBox, 320, 160, 80, 20)),
        users,
        control(WindowDatabase, K::Database, 0, 0, 0, 0),
    };
    // The hidden refresh button and the hidden user list keep their bindings: a click on 按钮1 runs
    // reloadUserList, and a selection in the list runs loadSelectedUser.
    def.bindings = {
        {{}, E::Created, "onUserInfoWindowCreated"},
        {userInfo::OldPassword, E::Changed, "onOldPasswordChanged"},
        {userInfo::Confirmation, E::Changed, "onConfirmPasswordChanged"},
        {"超级按钮1", E::Clicked, "onUserInfoOkButtonClicked"},
        {"超级按钮2", E::Clicked, "onUserInfoCancelButtonClicked"},
        {"按钮1", E::Clicked, "reloadUserList"},
        {userInfo::Users, E::ItemSelected, "loadSelectedUser"},
    };
    return def;
}

}  // namespace forms
