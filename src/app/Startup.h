#pragma once

namespace diary {
class DiaryContext;
}

namespace app {

// The main window's created event: the program's whole start-up.
void registerStartupHandlers(diary::DiaryContext& diary);

}  // namespace app
