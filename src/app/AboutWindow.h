#pragma once

namespace app {

class DiaryContext;

// 关于日记 opens the About window modally; it is closed with its close box.
void registerAboutHandlers(DiaryContext& diary);

}  // namespace app
