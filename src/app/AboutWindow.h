#pragma once

namespace diary {
class DiaryContext;
}

namespace app {

// 关于日记 opens the About window modally; it is closed with its close box.
void registerAboutHandlers(diary::DiaryContext& diary);

}  // namespace app
