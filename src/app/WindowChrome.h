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

}  // namespace app
