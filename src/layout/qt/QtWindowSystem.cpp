/*
 * Answers the layout's window queries from Qt widgets. Handles are positions in a list of guarded
 * pointers, given out on first request and never removed, so a destroyed widget's handle looks up
 * as null. Rectangles come from the geometry Qt keeps: the top-level window's position plus the
 * widget's offset within it serves as the screen position.
 */
#include "layout/qt/QtWindowSystem.h"

namespace layout {

namespace {

// The screen position of a widget's client origin, worked out from the
// geometry Qt keeps, so no query goes to the display server and a hidden
// window measures like a shown one.
QPoint clientOrigin(const QWidget& widget)
{
    const QWidget& window = *widget.window();
    // windowRect and screenToClient both use this origin, so a child's rectangle in its parent
    // comes out as its offset from the parent's client origin.
    return window.geometry().topLeft() + widget.mapTo(&window, QPoint(0, 0));
}

}  // namespace

WindowHandle QtWindowSystem::handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    // A linear search. Handles start at 1, so 0 keeps meaning no window, and a null widget, such
    // as a top-level window's parent, maps to 0.
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (widgets_[i] == widget)
            return WindowHandle(i + 1);
    widgets_.emplace_back(widget);
    return WindowHandle(widgets_.size());
}

QWidget* QtWindowSystem::widget(WindowHandle window) const
{
    // A handle out of range gives null, and so does a QPointer whose widget has been destroyed.
    if (window <= 0 || std::size_t(window) > widgets_.size())
        return nullptr;
    return widgets_[std::size_t(window) - 1];
}

WindowHandle QtWindowSystem::parentOf(WindowHandle window)
{
    QWidget* found = widget(window);
    return found ? handleOf(found->parentWidget()) : 0;
}

Rect QtWindowSystem::clientRect(WindowHandle window)
{
    const QWidget* found = widget(window);
    return found ? Rect{0, 0, found->width(), found->height()} : Rect{};
}

void QtWindowSystem::windowRect(WindowHandle window, Rect& out)
{
    const QWidget* found = widget(window);
    if (!found)
        return;
    const QPoint origin = clientOrigin(*found);
    out = {origin.x(), origin.y(), origin.x() + found->width(), origin.y() + found->height()};
}

Point QtWindowSystem::screenToClient(WindowHandle window, Point screen)
{
    const QWidget* found = widget(window);
    const QPoint origin = found ? clientOrigin(*found) : QPoint();
    return {screen.x - origin.x(), screen.y - origin.y()};
}

void QtWindowSystem::moveWindow(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                                std::int32_t height)
{
    if (QWidget* found = widget(window))
        found->setGeometry(left, top, width, height);
}

}  // namespace layout
