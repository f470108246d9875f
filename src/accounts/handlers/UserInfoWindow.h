#pragma once

namespace diary {
class DiaryContext;
}

namespace accounts {

// The user-information window: changes the name and password of the user
// who logs in. Its openers on the main window and in the tray menu too.
void registerUserInfoHandlers(diary::DiaryContext& diary);
// Opens the window modally and returns when it is destroyed.
void runUserInfoWindow(diary::DiaryContext& diary);

}  // namespace accounts
