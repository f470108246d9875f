#pragma once

// What the layout asks of the window system, and nothing more: the Qt
// adapter answers it for widgets, the tests from a table of rectangles.

#include "layout/LayoutRecord.h"

namespace layout {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual WindowHandle parentOf(WindowHandle window) = 0;
    // The client area: left and top 0, right and bottom its width and height.
    virtual Rect clientRect(WindowHandle window) = 0;
    // The window's rectangle on the screen; an unknown window leaves `out` as it is.
    virtual void windowRect(WindowHandle window, Rect& out) = 0;
    virtual Point screenToClient(WindowHandle window, Point screen) = 0;
    // Places the window in its parent's client area and repaints it.
    virtual void moveWindow(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height) = 0;
};

}  // namespace layout
