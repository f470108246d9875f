#pragma once

// The anchored layout's records: for each registered control one rule per
// edge, captured from its geometry when it was registered. Plain values, so
// the arithmetic runs and is tested without a display.

#include <cstdint>
#include <vector>

namespace layout {

// A window as the layout knows it: 0 is none, a positive value names a window
// of the window system the layout works over.
using WindowHandle = std::int32_t;

// The rule of an edge: a positive value is a sibling's handle, or one of these.
constexpr std::int32_t AnchorParentEdge = -1;
constexpr std::int32_t AnchorFixedSize = -2;
constexpr std::int32_t AnchorProportional = -3;

constexpr std::int32_t CenterHorizontally = 1;
constexpr std::int32_t CenterVertically = 2;

struct LayoutAnchor {
    std::int32_t ref = 0;
    // A sibling only: 1 measured from the sibling's edge of the same name,
    // 0 from its opposite edge.
    std::int32_t side = 0;
};

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A window's rectangle in the client coordinates of a given parent.
struct RelativeRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct LayoutRecord {
    WindowHandle hwnd = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t rightDistance = 0;
    std::int32_t bottomDistance = 0;
    LayoutAnchor left;
    LayoutAnchor top;
    LayoutAnchor right;
    LayoutAnchor bottom;
    std::int32_t centerFlags = 0;
    WindowHandle parent = 0;
    // Its right and bottom are the reference size of AnchorProportional.
    Rect parentRectAtRegistration;
};

// In registration order; only registration appends to it.
using LayoutRegistry = std::vector<LayoutRecord>;

}  // namespace layout
