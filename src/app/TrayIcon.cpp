/*
 * Puts the tray icon beside the main window and binds the tray menu's commands. A tray activation
 * becomes the main window's tray event, whose handler pops up the menu 砚舟日记设置; without a tray, a
 * right click on the banner does the same.
 */
#include "app/TrayIcon.h"

#include "app/WindowChrome.h"
#include "diary/DiaryContext.h"
#include "diary/WindowPlacement.h"
#include "forms/Forms.h"
#include "forms/MainWindowNames.h"
#include "runtime/Form.h"

#include <QSystemTrayIcon>

namespace app {

namespace {

const QString TrayMenu = QStringLiteral("砚舟日记设置");

void onMainWindowRightButtonPressed(diary::DiaryContext& diary, const rt::EventArgs& args)
{
    rt::Form& main = *diary.mainWindow();
    // With a tray available the menu is reached through the icon, so the right click does nothing.
    if (diary.platform.systemTrayAvailable())
        return;
    // Only clicks above the toolbar's top edge count; y grows downward, so a click at or below it
    // is ignored.
    if (args.pos.y() >= main.control<QWidget>(forms::main::Toolbar).y())
        return;
    main.popupMenu(diary.platform, TrayMenu);
}

}  // namespace

void showTrayIcon(rt::Form& mainWindow)
{
    auto* tray = new QSystemTrayIcon(QIcon(forms::TrayIconPicture), &mainWindow);
    tray->setObjectName(QStringLiteral("trayIcon"));
    tray->setToolTip(QStringLiteral("砚舟日记本"));
    QObject::connect(tray, &QSystemTrayIcon::activated, &mainWindow,
                     [&mainWindow](QSystemTrayIcon::ActivationReason reason) {
                         rt::EventArgs args;
                         // The activation reason travels as the event's index; the handler
                         // registered below ignores it.
                         args.index = int(reason);
                         mainWindow.fire({}, rt::Event::Tray, args);
                     });
    // The icon leaves the tray as soon as the main window reports its destruction.
    QObject::connect(&mainWindow, &rt::Form::windowDestroyed, tray, &QSystemTrayIcon::hide);
    tray->show();
}

void registerTrayHandlers(diary::DiaryContext& diary)
{
    // Every kind of mouse action on the icon opens the menu.
    diary.handlers.add("onTrayIconEvent", [&diary] { diary.mainWindow()->popupMenu(diary.platform, TrayMenu); });
    // 隐藏 minimises; it does not hide the window.
    diary.handlers.add("onHideWindowCommand",
                       [&diary] { diary::setPlacement(*diary.mainWindow(), diary::WindowPlacement::Minimised); });
    diary.handlers.add("onOpenWindowCommand",
                       [&diary] { diary::setPlacement(*diary.mainWindow(), diary::WindowPlacement::Centred); });
    diary.handlers.add("onExitCommand", [&diary] { closeAllWindows(diary); });
    diary.handlers.add("onMainWindowRightButtonPressed", [&diary](const rt::EventArgs& args) {
        onMainWindowRightButtonPressed(diary, args);
    });
}

}  // namespace app
