/*
 * Builds the login window's definition: a frameless 249×189 window with a tiled picture over its
 * background colour, gradient bars along all four edges, user-name and password boxes, and two
 * buttons. Two hidden boxes hold the typed and the stored digest, and a database object reads the
 * diary. The bindings map window and control events to handler names that are resolved when the
 * window is built, so each name must match a registered handler.
 */
#include "forms/ControlTable.h"
#include "forms/Forms.h"
#include "forms/LoginWindowNames.h"

namespace forms {

using K = rt::ControlKind;
using E = rt::Event;

namespace {

// Thin bars around the window, golden at the outer edge fading to near-white.
rt::ControlDef edgeStrip(const QString& name, int left, int top, int width, int height, const char* direction)
{
    // The direction string gives qlineargradient's x1,y1 to x2,y2 in the strip's own box, with
    // gold at stop 0. For example, "x1:0, y1:0, x2:0, y2:1" puts gold at the top and fades
    // downward, so the top strip's outer edge is gold. The bottom strip reverses it.
    rt::ControlDef def = control(name, K::Label, left, top, width, height);
    def.styleSheet = QStringLiteral("background: qlineargradient(%1, stop:0 rgb(241,222,90), stop:1 rgb(245,245,248));")
                         .arg(QLatin1String(direction));
    return def;
}

// Sets the font family, its size in pixels and the bold weight.
rt::ControlDef styled(rt::ControlDef def, const QString& family, int pixelSize, bool bold)
{
    def.fontFamily = family;
    def.fontPixelSize = pixelSize;
    def.bold = bold;
    return def;
}

}  // namespace

rt::WindowDef loginWindow()
{
    rt::WindowDef def;
    def.name = "LoginWindow";
    def.caption = "日记登录窗口";
    def.size = QSize(249, 189);
    def.frameless = true;
    def.background = QColor(244, 244, 247);
    def.backgroundPicture = DialogBackgroundPicture;
    def.pictureMode = rt::PictureMode::Tile;
    def.icon = TrayIconPicture;
    // The top and bottom bars are 10 pixels high, at y 0 and y 179. The side bars are 10 pixels
    // wide and 182 high, at x 0 and x 240.
    def.controls = {
        edgeStrip("标签1", 0, 0, 249, 10, "x1:0, y1:0, x2:0, y2:1"),
        edgeStrip("标签2", 0, 179, 249, 10, "x1:0, y1:1, x2:0, y2:0"),
        edgeStrip("标签3", 0, 5, 10, 182, "x1:0, y1:0, x2:1, y2:0"),
        edgeStrip("标签4", 240, 3, 10, 182, "x1:1, y1:0, x2:0, y2:0"),
        styled(control("透明标签3", K::TransparentLabel, 9, 6, 92, 24, "日记登录窗口"), "SimSun", 14, true),
        hand(control("透明标签4", K::TransparentLabel, 208, 10, 31, 16, "帮 助")),
        control("透明标签1", K::TransparentLabel, 30, 48, 48, 25, "用户名："),
        control(login::UserName, K::EditBox, 90, 48, 120, 25),
        control("透明标签2", K::TransparentLabel, 30, 90, 48, 25, "密  码："),
        control(login::Password, K::PasswordBox, 90, 90, 120, 25),
        control("超级按钮1", K::Button, 37, 129, 50, 30, "登 录"),
        control(login::ExitButton, K::Button, 162, 129, 50, 30, "退 出"),
        styled(control("透明标签5", K::TransparentLabel, 32, 163, 184, 16, "初始密码为8，登录后请修改密码"),
               "KaiTi", 14, true),
        hidden(control(login::TypedDigest, K::EditBox, 224, 32, 80, 20)),
        hidden(control(login::StoredDigest, K::PasswordBox, 232, 56, 80, 20)),
        control(WindowDatabase, K::Database, 0, 0, 0, 0),
    };
    // An empty control name binds an event of the window itself. The 登 录 button runs attemptLogin.
    // The password box reports both text changes and key presses, each to its own handler.
    def.bindings = {
        {{}, E::Created, "onLoginWindowCreated"},
        {{}, E::CloseQuery, "onLoginWindowCloseQuery"},
        {{}, E::Destroying, "onLoginWindowDestroying"},
        {"透明标签4", E::Pressed, "onLoginHelpLabelPressed"},
        {login::Password, E::Changed, "onLoginPasswordChanged"},
        {login::Password, E::KeyDown, "onLoginPasswordKeyDown"},
        {"超级按钮1", E::Clicked, "attemptLogin"},
        {login::ExitButton, E::Clicked, "onLoginExitButtonClicked"},
    };
    return def;
}

}  // namespace forms
