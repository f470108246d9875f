#pragma once

// The layout's window system over widgets. A widget gets a handle the first
// time it is asked for; a handle whose widget is gone answers like a window
// that no longer exists: no parent, empty rectangles, moves ignored.

#include "layout/WindowSystem.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace layout {

class QtWindowSystem : public WindowSystem {
public:
    WindowHandle handleOf(QWidget* widget);
    QWidget* widget(WindowHandle window) const;

    WindowHandle parentOf(WindowHandle window) override;
    Rect clientRect(WindowHandle window) override;
    void windowRect(WindowHandle window, Rect& out) override;
    Point screenToClient(WindowHandle window, Point screen) override;
    void moveWindow(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) override;

private:
    std::vector<QPointer<QWidget>> widgets_;  // handle n is widgets_[n - 1]
};

}  // namespace layout
