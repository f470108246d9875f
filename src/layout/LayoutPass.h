#pragma once

#include "layout/LayoutRecord.h"

namespace layout {

class WindowSystem;

// Moves every registered control by its edge rules for the size its parent
// has now, in registration order, each as soon as its record is done.
void applyLayout(const LayoutRegistry& registry, WindowSystem& windows);

// Puts `picture` on the bottom edge of `window` and `label` `labelOffset`
// pixels below the picture's top; both keep their left, width and height.
void pinToBottom(WindowSystem& windows, WindowHandle window, WindowHandle picture, WindowHandle label,
                 std::int32_t labelOffset);

}  // namespace layout
