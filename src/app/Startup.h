#pragma once

namespace app {
class DiaryContext;

// The main window's created event: the program's whole start-up.
void registerStartupHandlers(DiaryContext& diary);

}  // namespace app
