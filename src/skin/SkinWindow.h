#pragma once

namespace app {
class DiaryContext;
}

namespace skin {

// The skin window (背景皮肤修改) and its two openers: previews on the main
// window at once, saves the three keys of Skin.ini for the next start.
void registerSkinHandlers(app::DiaryContext& diary);

}  // namespace skin
