#pragma once

namespace diary {
class DiaryContext;
}

namespace print {

// The main window's 打 印 button and the print window's handlers.
void registerPrintHandlers(diary::DiaryContext& diary);

}  // namespace print
