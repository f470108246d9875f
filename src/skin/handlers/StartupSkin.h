#pragma once

namespace diary {
class DiaryContext;
}

namespace skin {

// Start-up: writes a missing Skin.ini from the default, then puts its
// background picture, picture mode and frame colour on the main window.
// Reports nothing; whatever the file holds, the window ends up drawable.
void applyStartupSkin(diary::DiaryContext& diary);

}  // namespace skin
