#pragma once

namespace rt {
class Form;
}

namespace diary {
class DiaryContext;
}

namespace app {

// Puts the program's icon in the notification area for the main window; its
// mouse actions become the window's tray event. It goes with the window.
void showTrayIcon(rt::Form& mainWindow);

// The tray event and the window items of the tray menu 砚舟日记设置. Where the
// desktop shows no tray, a right click on the main window's empty banner
// above the toolbar pops up the same menu, so its items stay in reach.
void registerTrayHandlers(diary::DiaryContext& diary);

}  // namespace app
