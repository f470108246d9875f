#pragma once

namespace app {
class DiaryContext;
}

namespace print {

// The main window's 打 印 button and the print window's handlers.
void registerPrintHandlers(app::DiaryContext& diary);

}  // namespace print
