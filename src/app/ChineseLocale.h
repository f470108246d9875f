#pragma once

namespace app {

// The program writes dates, numbers and Qt's own captions in Chinese,
// whatever the desktop's language: its own texts are Chinese, and Qt's
// dialogs must read as the same program.
void useChineseLocale();

}  // namespace app
