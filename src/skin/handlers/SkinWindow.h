#pragma once

namespace diary {
class DiaryContext;
}

namespace skin {

// The skin window (背景皮肤修改) and its two openers: previews on the main
// window at once, saves the three keys of Skin.ini for the next start.
void registerSkinHandlers(diary::DiaryContext& diary);

}  // namespace skin
