/*
 * Captures a control's current geometry as a layout record. rectInParent measures a window in a
 * parent's client coordinates. registerLayoutAnchor uses it to store the control's place, its size
 * and its parent's client size. For each edge anchored to a sibling, it also picks which of the
 * sibling's edges the distance is measured from.
 */
#include "layout/LayoutRegistration.h"

#include "layout/WindowSystem.h"

namespace layout {

RelativeRect rectInParent(WindowSystem& windows, WindowHandle window, WindowHandle parent)
{
    // An unknown window leaves this rectangle zeroed, so it measures with zero width and height.
    Rect screen;
    windows.windowRect(window, screen);
    const Point corner = windows.screenToClient(parent, {screen.left, screen.top});
    RelativeRect out;
    out.left = corner.x;
    out.top = corner.y;
    out.width = screen.right - screen.left;
    out.height = screen.bottom - screen.top;
    out.right = out.left + out.width;
    out.bottom = out.top + out.height;
    return out;
}

void registerLayoutAnchor(LayoutRegistry& registry, WindowSystem& windows, WindowHandle control, std::int32_t left,
                          std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t centerFlags)
{
    LayoutRecord record;
    record.hwnd = control;
    record.parent = windows.parentOf(control);
    record.parentRectAtRegistration = windows.clientRect(record.parent);

    const RelativeRect measured = rectInParent(windows, control, record.parent);
    record.x = measured.left;
    record.y = measured.top;
    record.width = measured.width;
    record.height = measured.height;
    // The comparisons below use the edges as measured, before any sibling
    // adjustment of x and y.
    const std::int32_t rightEdge = measured.right;
    const std::int32_t bottomEdge = measured.bottom;

    record.left.ref = left;
    record.top.ref = top;
    record.right.ref = right;
    record.bottom.ref = bottom;
    record.centerFlags = centerFlags;

    // A sibling whose right edge lies past the control's left edge is measured from its own left
    // edge. For a sibling spanning 10 to 60, a control at 30 gets side 1 and x 20, and a control
    // at 70 gets side 0 and x 10.
    if (left > 0) {
        const RelativeRect sibling = rectInParent(windows, left, record.parent);
        record.left.side = sibling.right > measured.left ? 1 : 0;
        record.x = measured.left - (record.left.side ? sibling.left : sibling.right);
    }
    if (top > 0) {
        const RelativeRect sibling = rectInParent(windows, top, record.parent);
        record.top.side = sibling.bottom > measured.top ? 1 : 0;
        record.y = measured.top - (record.top.side ? sibling.top : sibling.bottom);
    }
    if (right > 0) {
        const RelativeRect sibling = rectInParent(windows, right, record.parent);
        // A sibling wholly to the right is measured from its left edge, otherwise from its right
        // edge: a right edge of 100 and a sibling left of 120 give side 0 and distance 20.
        record.right.side = sibling.left > rightEdge ? 0 : 1;
        record.rightDistance = (record.right.side ? sibling.right : sibling.left) - rightEdge;
    } else {
        // Any rule that is not a sibling, including the fixed-size and proportional codes, stores
        // the gap to the parent's far side: a width of 400 and a right edge of 380 give 20.
        record.rightDistance = record.parentRectAtRegistration.right - rightEdge;
    }
    if (bottom > 0) {
        const RelativeRect sibling = rectInParent(windows, bottom, record.parent);
        record.bottom.side = sibling.top < bottomEdge ? 1 : 0;
        record.bottomDistance = (record.bottom.side ? sibling.bottom : sibling.top) - bottomEdge;
    } else {
        record.bottomDistance = record.parentRectAtRegistration.bottom - bottomEdge;
    }
    registry.push_back(record);
}

}  // namespace layout
