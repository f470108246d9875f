#pragma once

namespace rt {
class Form;
}

namespace app {

// Puts the program's icon in the notification area for the main window; its
// mouse actions become the window's tray event. It goes with the window.
void showTrayIcon(rt::Form& mainWindow);

}  // namespace app
