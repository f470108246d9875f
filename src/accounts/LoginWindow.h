#pragma once

#include <functional>

namespace app {
class DiaryContext;
}

namespace rt {
class Form;
}

namespace accounts {

// The login window's handlers and the main window's login gate.
void registerLoginHandlers(app::DiaryContext& diary);
// Opens the login window modally and returns when it is destroyed;
// `beforeShowing` sees the created window first.
void runLoginWindow(app::DiaryContext& diary, const std::function<void(rt::Form& login)>& beforeShowing = {});

}  // namespace accounts
