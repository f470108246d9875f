#pragma once

#include <functional>

namespace diary {
class DiaryContext;
}

namespace rt {
class Form;
}

namespace accounts {

// The login window's handlers and the main window's login gate.
void registerLoginHandlers(diary::DiaryContext& diary);
// Opens the login window modally and returns when it is destroyed;
// `beforeShowing` sees the created window first.
void runLoginWindow(diary::DiaryContext& diary, const std::function<void(rt::Form& login)>& beforeShowing = {});

}  // namespace accounts
