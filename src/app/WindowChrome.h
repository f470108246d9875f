#pragma once

namespace diary {
class DiaryContext;
}

namespace app {

// The main window's own minimise, maximise and close buttons and its
// maximised-height rule.
void registerWindowChromeHandlers(diary::DiaryContext& diary);

// The end of the program: destroys the main window, whose destruction
// handler runs before this returns, then closes every window still open.
void closeAllWindows(diary::DiaryContext& diary);

// The end the system asks for (logout, shutdown, a closed terminal): the
// message boxes, dialogs and menus open are answered as their Esc would
// answer them, then the program ends as the login window's 退出 does while
// that window is open, and as 关闭's 是 does otherwise, backup included.
void endAsTheSystemAsks(diary::DiaryContext& diary);

}  // namespace app
