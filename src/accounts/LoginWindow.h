#pragma once

namespace app {
class DiaryContext;
}

namespace accounts {

// The login window's handlers and the main window's login gate.
void registerLoginHandlers(app::DiaryContext& diary);
// Opens the login window modally and returns when it is destroyed.
void runLoginWindow(app::DiaryContext& diary);

}  // namespace accounts
