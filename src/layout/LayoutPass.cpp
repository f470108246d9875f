#include "layout/LayoutPass.h"

#include "layout/LayoutRegistration.h"
#include "layout/WindowSystem.h"

#include <cmath>
#include <functional>
#include <limits>

namespace layout {

namespace {

// Values are worked in 64-bit floating point and stored truncated toward
// zero; out of range or not a number clamps instead of being undefined.
std::int32_t stored(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (truncated >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(truncated);
}

// The product is stored on its own before the division. A registration
// extent of 0 cannot scale: the registration size stays.
std::int32_t scaled(std::int32_t size, std::int32_t current, std::int32_t atRegistration)
{
    if (atRegistration == 0)
        return size;
    const std::int32_t product = stored(double(size) * double(current));
    return stored(double(product) / double(atRegistration));
}

// A sibling's two edges on one axis: left and right, or top and bottom.
struct Edges {
    std::int32_t nearEdge = 0;
    std::int32_t farEdge = 0;
};

// One axis of a record, named for the horizontal one.
struct Axis {
    LayoutAnchor nearAnchor;  // left
    LayoutAnchor farAnchor;   // right
    std::int32_t offset;      // x
    std::int32_t size;        // width
    std::int32_t farDistance; // rightDistance
    std::int32_t currentExtent;
    std::int32_t registrationExtent;
    bool centred;
};

struct Span {
    std::int32_t start = 0;
    std::int32_t length = 0;
};

using SiblingReader = std::function<Edges(WindowHandle)>;

Span centre(const Axis& axis, const SiblingReader& read)
{
    const double nearReference = axis.nearAnchor.ref > 0 ? read(axis.nearAnchor.ref).farEdge : 0;
    const double farReference =
        axis.farAnchor.ref > 0 ? read(axis.farAnchor.ref).nearEdge : double(axis.currentExtent);
    // The whole sum is truncated once, not the half.
    return {stored(nearReference + ((farReference - nearReference) - axis.size) / 2), axis.size};
}

// The edge that the far anchor holds the control's far edge at.
double farReferenceEdge(const Axis& axis, const SiblingReader& read)
{
    if (axis.farAnchor.ref > 0) {
        const Edges sibling = read(axis.farAnchor.ref);
        return double(axis.farAnchor.side ? sibling.farEdge : sibling.nearEdge) - axis.farDistance;
    }
    return double(axis.currentExtent) - axis.farDistance;
}

// The size when the near edge is anchored and already placed at `start`.
std::int32_t sizeByFarAnchor(const Axis& axis, std::int32_t start, const SiblingReader& read)
{
    switch (axis.farAnchor.ref) {
    case AnchorParentEdge:
        return stored(double(axis.currentExtent) - axis.farDistance - start);
    case AnchorFixedSize:
        return axis.size;
    case AnchorProportional:
        return scaled(axis.size, axis.currentExtent, axis.registrationExtent);
    default:
        if (axis.farAnchor.ref > 0) {
            const Edges sibling = read(axis.farAnchor.ref);
            return stored(double(axis.farAnchor.side ? sibling.farEdge : sibling.nearEdge) - axis.farDistance -
                          start);
        }
        return axis.size;  // no rule: the registration size
    }
}

Span layOut(const Axis& axis, const SiblingReader& read)
{
    if (axis.centred)
        return centre(axis, read);
    const std::int32_t ref = axis.nearAnchor.ref;
    if (ref > 0) {
        const Edges sibling = read(ref);
        const std::int32_t start =
            stored(double(axis.nearAnchor.side ? sibling.nearEdge : sibling.farEdge) + axis.offset);
        return {start, sizeByFarAnchor(axis, start, read)};
    }
    switch (ref) {
    case AnchorParentEdge:
        return {axis.offset, sizeByFarAnchor(axis, axis.offset, read)};
    case AnchorFixedSize:
    case AnchorProportional: {
        const std::int32_t size = ref == AnchorFixedSize
                                      ? axis.size
                                      : scaled(axis.size, axis.currentExtent, axis.registrationExtent);
        return {stored(farReferenceEdge(axis, read) - size), size};
    }
    default:
        return {axis.offset, axis.size};  // no rule: the registration place
    }
}

}  // namespace

void applyLayout(const LayoutRegistry& registry, WindowSystem& windows)
{
    for (const LayoutRecord& record : registry) {
        const Rect client = windows.clientRect(record.parent);
        const SiblingReader horizontal = [&](WindowHandle sibling) {
            const RelativeRect rect = rectInParent(windows, sibling, record.parent);
            return Edges{rect.left, rect.right};
        };
        const SiblingReader vertical = [&](WindowHandle sibling) {
            const RelativeRect rect = rectInParent(windows, sibling, record.parent);
            return Edges{rect.top, rect.bottom};
        };
        const Span across = layOut({record.left, record.right, record.x, record.width, record.rightDistance,
                                    client.right, record.parentRectAtRegistration.right,
                                    (record.centerFlags & CenterHorizontally) != 0},
                                   horizontal);
        const Span down = layOut({record.top, record.bottom, record.y, record.height, record.bottomDistance,
                                  client.bottom, record.parentRectAtRegistration.bottom,
                                  (record.centerFlags & CenterVertically) != 0},
                                 vertical);
        windows.moveWindow(record.hwnd, across.start, down.start, across.length, down.length);
    }
}

void pinToBottom(WindowSystem& windows, WindowHandle window, WindowHandle picture, WindowHandle label,
                 std::int32_t labelOffset)
{
    Rect frame;
    windows.windowRect(window, frame);
    const RelativeRect before = rectInParent(windows, picture, window);
    windows.moveWindow(picture, before.left, (frame.bottom - frame.top) - before.height, before.width,
                       before.height);
    const RelativeRect pinned = rectInParent(windows, picture, window);
    const RelativeRect text = rectInParent(windows, label, window);
    windows.moveWindow(label, text.left, pinned.top + labelOffset, text.width, text.height);
}

}  // namespace layout
