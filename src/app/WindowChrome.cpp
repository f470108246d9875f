#include "app/WindowChrome.h"

#include "diary/DiaryContext.h"
#include "diary/WindowPlacement.h"
#include "forms/LoginWindowNames.h"
#include "runtime/Form.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>

namespace app {

namespace {

// Room left for a taskbar below the maximised window.
constexpr int TaskbarReserve = 34;

// The order in which the end closes the six windows.
const char* const AllWindows[] = {"MainWindow",     "PrintWindow", "AboutWindow",
                                  "UserInfoWindow", "LoginWindow", "SkinWindow"};

void onCloseButtonClicked(diary::DiaryContext& diary)
{
    const rt::MsgResult answer = diary.platform.messageBox({QStringLiteral("真的要退出吗？“是”或“否”。"),
                                                            QStringLiteral("退出"), rt::MsgIcon::Question,
                                                            rt::MsgButtons::YesNo});
    if (answer == rt::MsgResult::Yes)
        closeAllWindows(diary);
}

void onMaximizeButtonClicked(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    if (diary::isZoomed(main))
        diary::restoreWindow(main);
    else
        diary::maximiseWindow(main);
}

// The maximised window leaves room for a taskbar. Setting the height moves
// nothing, and a second move finds the height already right, so the two
// events cannot call each other without end.
void onMainWindowMoved(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    if (diary::placementOf(main) != diary::WindowPlacement::Maximised)
        return;
    const int height = diary.platform.screenSize().height() - TaskbarReserve;
    if (main.height() != height)
        diary::setMaximisedHeight(main, height);
}

// Each box, dialog and menu runs a loop of its own inside the handler that
// opened it. Rejected, it gives that handler No, Cancel or no choice, so the
// handler goes on without acting, and its loop returns once the end is done.
void dismissOpenDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else if (qobject_cast<QMenu*>(widget))
            widget->close();
    }
}

}  // namespace

void closeAllWindows(diary::DiaryContext& diary)
{
    if (diary.mainWindowAlive())
        diary.mainWindow()->destroyWindow();
    for (const char* name : AllWindows)
        if (rt::Form* window = diary.window(QString::fromUtf8(name)); window && !window->isDestroyed())
            window->destroyWindow();
}

void endAsTheSystemAsks(diary::DiaryContext& diary)
{
    dismissOpenDialogs();
    if (rt::Form* login = diary.window(QStringLiteral("LoginWindow")); login && !login->isDestroyed())
        login->fire(forms::login::ExitButton, rt::Event::Clicked);
    closeAllWindows(diary);
}

void registerWindowChromeHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onCloseButtonClicked", [&diary] { onCloseButtonClicked(diary); });
    diary.handlers.add("onMaximizeButtonClicked", [&diary] { onMaximizeButtonClicked(diary); });
    diary.handlers.add("onMinimizeButtonClicked",
                       [&diary] { diary::setPlacement(*diary.mainWindow(), diary::WindowPlacement::Minimised); });
    diary.handlers.add("onMainWindowMoved", [&diary] { onMainWindowMoved(diary); });
}

}  // namespace app
