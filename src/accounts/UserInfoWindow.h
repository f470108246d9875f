#pragma once

namespace app {
class DiaryContext;
}

namespace accounts {

// The user-information window: changes the name and password of the user
// who logs in. Its openers on the main window and in the tray menu too.
void registerUserInfoHandlers(app::DiaryContext& diary);
// Opens the window modally and returns when it is destroyed.
void runUserInfoWindow(app::DiaryContext& diary);

}  // namespace accounts
