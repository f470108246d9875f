#pragma once

#include "layout/LayoutRecord.h"

namespace layout {

class WindowSystem;

// `window`'s rectangle in the client coordinates of `parent`.
RelativeRect rectInParent(WindowSystem& windows, WindowHandle window, WindowHandle parent);

// Measures `control` where it stands now and appends its record. Each anchor
// is a sibling's handle or an anchor code; nothing is validated.
void registerLayoutAnchor(LayoutRegistry& registry, WindowSystem& windows, WindowHandle control, std::int32_t left,
                          std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t centerFlags = 0);

}  // namespace layout
