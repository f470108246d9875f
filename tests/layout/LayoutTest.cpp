// The anchored layout's arithmetic over a window system made of plain
// rectangles: registration, the pass and the pins, against worked examples.

#include "layout/LayoutPass.h"
#include "layout/LayoutRegistration.h"
#include "layout/WindowSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace layout;

// Place and size in the parent's client coordinates, compared whole so a placement check prints
// the full box.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "(" << box.left << ", " << box.top << ", " << box.width << " x " << box.height << ")";
}

// One window (handle 1) whose client area starts at screen (90, 20), and its
// children, handle 2 upwards, at rectangles in its client coordinates.
class BoxWindows : public WindowSystem {
public:
    // Children use handles from 2, so 0 can mean no parent and 1 is this window.
    static constexpr WindowHandle Window = 1;
    static constexpr Point ClientOrigin{90, 20};

    // Client size: the registration size while controls register, then the size for the pass.
    int clientWidth = 0;
    int clientHeight = 0;
    // Child rectangles by handle; moveWindow writes placements back here, and the tests read them
    // from here.
    std::map<WindowHandle, Box> children;

    WindowHandle parentOf(WindowHandle window) override { return children.count(window) ? Window : 0; }
    Rect clientRect(WindowHandle window) override
    {
        return window == Window ? Rect{0, 0, clientWidth, clientHeight} : Rect{};
    }
    // A handle that is neither the window nor a child leaves out untouched, so the caller's
    // starting value stands.
    void windowRect(WindowHandle window, Rect& out) override
    {
        if (window == Window)  // no frame
            out = {ClientOrigin.x, ClientOrigin.y, ClientOrigin.x + clientWidth, ClientOrigin.y + clientHeight};
        else if (auto child = children.find(window); child != children.end())
            out = {ClientOrigin.x + child->second.left, ClientOrigin.y + child->second.top,
                   ClientOrigin.x + child->second.left + child->second.width,
                   ClientOrigin.y + child->second.top + child->second.height};
    }
    // Only the window converts; coordinates for any other handle pass through unchanged.
    Point screenToClient(WindowHandle window, Point screen) override
    {
        return window == Window ? Point{screen.x - ClientOrigin.x, screen.y - ClientOrigin.y} : screen;
    }
    void moveWindow(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) override
    {
        // Only existing children move; an unknown handle adds no entry.
        if (children.count(window))
            children[window] = {left, top, width, height};
    }
};

// Anchor codes, shortened so the example rows stay readable.
constexpr int E = AnchorParentEdge;
constexpr int F = AnchorFixedSize;
constexpr int P = AnchorProportional;
// A sibling anchor: the n-th control of the row.
constexpr int sibling(int n) { return n + 2; }

// Only Anchored controls are registered; Unregistered ones just stand as siblings, and the two
// pinned roles are placed by pinToBottom after the pass.
enum class Role { Anchored, Unregistered, PinnedPicture, PinnedLabel };

struct Control {
    Box at;
    std::array<int, 4> anchors{};  // left, top, right, bottom
    // When nonzero, passed as the extra centring flags to registerLayoutAnchor.
    int centre = 0;
    Role role = Role::Anchored;
};

// What the registration stored for the n-th registered control.
struct Stored {
    // Index in the registry, which counts registered controls only, so with an unregistered first
    // control record 0 is the second control.
    int record;
    int x, y, rightDistance, bottomDistance;
    // Which edge of a sibling each anchor took; in the sibling examples 1 is the sibling's edge of
    // the same name and 0 the opposite one.
    std::array<int, 4> sides{};
};

struct Case {
    std::string example;
    int registeredWidth, registeredHeight;
    int laidOutWidth, laidOutHeight;
    std::vector<Control> controls;
    std::vector<Box> placed;  // every control after the size change
    std::vector<Stored> stored = {};
};

const Control Unregistered(Box at) { return {at, {}, 0, Role::Unregistered}; }

// Worked numbers: in the first case the right edge is 160 + 819 = 979, one short of 980, and the
// bottom 152 + 536 = 688, so every record holds rightDistance 1 and bottomDistance 0. At 1280 x
// 990 the stretched width is 1280 - 1 - 160 = 1119, the kept one 819, and the scaled one 819 x
// 1280 / 980 = 1069.7, cut to 1069. In the sibling-order case control 1 keeps 10 right of control
// 0's right edge: 300 + 10 = 310 at registration, 600 + 10 = 610 once control 0 is 500 wide.
const std::vector<Case> Examples = {
    {"right edge -1, -2, -3 all store rightDistance 1; -1/-1 stretches, -2 keeps, -3 scales the width",
     980, 688, 1280, 990,
     {{{160, 152, 819, 536}, {E, E, E, E}}, {{160, 152, 819, 536}, {E, E, F, E}}, {{160, 152, 819, 536}, {E, E, P, E}}},
     {{160, 152, 1119, 838}, {160, 152, 819, 838}, {160, 152, 1069, 838}},
     {{0, 160, 152, 1, 0}, {1, 160, 152, 1, 0}, {2, 160, 152, 1, 0}}},
    {"left -3, right -1: 25 wide, 7 from the right of 980 becomes 32 wide at 1241 in 1280",
     980, 688, 1280, 990,
     {{{948, 6, 25, 20}, {P, E, E, F}}},
     {{1241, 6, 32, 20}}},
    {"top -3, bottom -2: 20 high, 242 above the bottom of 688 becomes 28 high at 720 in 990",
     980, 688, 1280, 990,
     {{{16, 426, 50, 20}, {E, P, F, F}}},
     {{16, 720, 50, 28}}},
    {"edges beyond the client area store negative distances and keep them",
     980, 688, 1280, 990,
     {{{-1, 0, 5, 690}, {E, E, F, E}}, {{976, -2, 5, 700}, {P, E, F, E}}},
     {{-1, 0, 5, 992}, {1275, -2, 6, 1002}},
     {{0, -1, 0, 976, -2}, {1, 976, -2, -1, -10}}},
    {"centring without siblings truncates toward zero: 25 in 101, -2 (not -3) in 45",
     100, 100, 101, 45,
     {{{0, 0, 50, 50}, {E, E, E, E}, CenterHorizontally | CenterVertically}},
     {{25, -2, 50, 50}}},
    {"centring between siblings truncates the whole sum once: 10 + (-8.5) gives 1, not 2",
     100, 100, 200, 100,
     {Unregistered({0, 0, 10, 10}), Unregistered({20, 0, 10, 10}),
      {{5, 40, 27, 10}, {sibling(0), E, sibling(1), E}, CenterHorizontally}},
     {{0, 0, 10, 10}, {20, 0, 10, 10}, {1, 40, 27, 10}}},
    {"a sibling registered before has moved already; one registered after has not",
     980, 688, 1280, 990,
     {{{100, 10, 200, 20}, {E, E, E, E}}, {{310, 10, 50, 20}, {sibling(0), E, F, F}},
      {{310, 40, 50, 20}, {sibling(4), E, F, F}}, {{100, 70, 20, 20}, {E, sibling(0), F, F}},
      {{100, 40, 200, 20}, {E, E, E, F}}},
     {{100, 10, 500, 322}, {610, 10, 50, 20}, {310, 40, 50, 20}, {100, 372, 20, 20}, {100, 40, 500, 20}},
     {{1, 10, 10, 620, 658, {0, 0, 0, 0}}, {2, 10, 40, 620, 628, {0, 0, 0, 0}}, {3, 100, 40, 860, 598, {0, 0, 0, 0}}}},
    {"left sibling: a tie takes its right edge; overlapping or lying right takes its left edge",
     980, 688, 980, 688,
     {Unregistered({100, 100, 50, 20}), {{150, 100, 40, 20}, {sibling(0), E, F, F}},
      {{140, 130, 40, 20}, {sibling(0), E, F, F}}, {{50, 160, 40, 20}, {sibling(0), E, F, F}}},
     {{100, 100, 50, 20}, {150, 100, 40, 20}, {140, 130, 40, 20}, {50, 160, 40, 20}},
     {{0, 0, 100, 790, 568, {0, 0, 0, 0}}, {1, 40, 130, 800, 538, {1, 0, 0, 0}}, {2, -50, 160, 890, 508, {1, 0, 0, 0}}}},
    {"right sibling: a tie takes its right edge (distance = its width); one pixel apart its left edge",
     980, 688, 980, 688,
     {Unregistered({150, 200, 30, 20}), Unregistered({151, 300, 30, 20}),
      {{100, 200, 50, 20}, {E, E, sibling(0), F}}, {{100, 300, 50, 20}, {E, E, sibling(1), F}}},
     {{150, 200, 30, 20}, {151, 300, 30, 20}, {100, 200, 50, 20}, {100, 300, 50, 20}},
     {{0, 100, 200, 30, 468, {0, 0, 1, 0}}, {1, 100, 300, 1, 368, {0, 0, 0, 0}}}},
    {"top and bottom siblings: a tie takes the opposite edge; the control follows a moved sibling",
     100, 100, 100, 160,
     {{{0, 0, 100, 20}, {E, E, E, E}}, Unregistered({0, 80, 100, 20}),
      {{0, 30, 100, 50}, {E, sibling(0), E, sibling(1)}}},
     {{0, 0, 100, 80}, {0, 80, 100, 20}, {0, 90, 100, -10}},
     {{1, 0, 10, 0, 0, {0, 0, 0, 0}}}},
    {"the pins: 688 high, a 391-high picture goes to 297 and the label to 375; nothing else moves",
     980, 688, 980, 688,
     {{{-91, 296, 275, 391}, {}, 0, Role::PinnedPicture}, {{0, 374, 168, 288}, {}, 0, Role::PinnedLabel},
      Unregistered({182, 170, 35, 25})},
     {{-91, 297, 275, 391}, {0, 375, 168, 288}, {182, 170, 35, 25}}},
    {"the pins follow a taller window: 990 puts the picture at 599 and the label at 677",
     980, 688, 1280, 990,
     {{{-91, 296, 275, 391}, {}, 0, Role::PinnedPicture}, {{0, 374, 168, 288}, {}, 0, Role::PinnedLabel}},
     {{-91, 599, 275, 391}, {0, 677, 168, 288}}},
    {"a client area of 0 at registration cannot scale: the registration size stays, nothing faults",
     0, 0, 100, 50,
     {{{0, 0, 10, 10}, {P, P, P, P}}, {{0, 0, 0, 0}, {E, P, E, P}}},
     {{100, 50, 10, 10}, {0, 50, 100, 0}}},
    {"an edge with no rule keeps the registration place and size",
     100, 100, 300, 300,
     {{{10, 20, 30, 40}, {0, -7, 0, 0}}, {{10, 20, 30, 40}, {E, E, 0, -9}}},
     {{10, 20, 30, 40}, {10, 20, 30, 40}}},
};

TEST(AnchoredLayout, WorkedExamples)
{
    // Each example runs on fresh windows and a fresh registry, so records and placements never
    // carry over.
    for (const Case& example : Examples) {
        SCOPED_TRACE(example.example);
        BoxWindows windows;
        windows.clientWidth = example.registeredWidth;
        windows.clientHeight = example.registeredHeight;
        // Control i gets handle sibling(i), that is i + 2, so an anchor written sibling(i) names
        // the i-th control of the row.
        for (std::size_t i = 0; i < example.controls.size(); ++i)
            windows.children[sibling(int(i))] = example.controls[i].at;

        LayoutRegistry registry;
        std::optional<WindowHandle> picture, label;
        // Registration runs in row order, which is also the order of the pass; a sibling
        // registered later is still at its old place when an earlier control reads it, which is
        // why control 2 of the sibling-order case stays at 300 + 10 = 310.
        for (std::size_t i = 0; i < example.controls.size(); ++i) {
            const Control& control = example.controls[i];
            const WindowHandle handle = sibling(int(i));
            if (control.role == Role::Anchored) {
                // Anchors unpack as left, top, right, bottom, the order the registration call
                // takes.
                const auto& [left, top, right, bottom] = control.anchors;
                // Centring: without siblings the control sits at (101 - 50) / 2 = 25.5, cut to 25,
                // and (45 - 50) / 2 = -2.5, cut to -2; between siblings the gap from 10 to 20 is
                // 10, (10 - 27) / 2 = -8.5, and 10 + (-8.5) = 1.5 is cut once to 1.
                if (control.centre)
                    registerLayoutAnchor(registry, windows, handle, left, top, right, bottom, control.centre);
                else
                    registerLayoutAnchor(registry, windows, handle, left, top, right, bottom);
            }
            if (control.role == Role::PinnedPicture)
                picture = handle;
            if (control.role == Role::PinnedLabel)
                label = handle;
        }
        for (const Stored& stored : example.stored) {
            SCOPED_TRACE("record " + std::to_string(stored.record));
            const LayoutRecord& record = registry.at(std::size_t(stored.record));
            EXPECT_EQ(record.x, stored.x);
            EXPECT_EQ(record.y, stored.y);
            EXPECT_EQ(record.rightDistance, stored.rightDistance);
            EXPECT_EQ(record.bottomDistance, stored.bottomDistance);
            EXPECT_EQ((std::array<int, 4>{record.left.side, record.top.side, record.right.side, record.bottom.side}),
                      stored.sides);
        }
        // Every record names the window as parent and keeps the client rectangle of registration,
        // whose right and bottom equal the registered width and height because it starts at 0, 0.
        for (const LayoutRecord& record : registry) {
            EXPECT_EQ(record.parent, BoxWindows::Window);
            EXPECT_EQ(record.parentRectAtRegistration.right, example.registeredWidth);
            EXPECT_EQ(record.parentRectAtRegistration.bottom, example.registeredHeight);
        }

        windows.clientWidth = example.laidOutWidth;
        windows.clientHeight = example.laidOutHeight;
        // In the top and bottom siblings case control 2 keeps 10 below control 0's new bottom, 80
        // + 10 = 90, and 0 above control 1's top at 80, so its height comes out 80 - 90 = -10 and
        // is passed on as it is.
        applyLayout(registry, windows);
        if (picture && label)
            pinToBottom(windows, BoxWindows::Window, *picture, *label, 78);
        std::vector<Box> placed;
        // moveWindow has written the results back into children, so they are read from there.
        for (std::size_t i = 0; i < example.controls.size(); ++i)
            placed.push_back(windows.children[sibling(int(i))]);
        EXPECT_EQ(placed, example.placed);
    }
}

// The pass at the size of the registration puts every control with codes
// only back on its own rectangle, however many passes ran in between.
TEST(AnchoredLayout, ThePassAtTheRegistrationSizeRestoresEveryCodeAnchoredControl)
{
    BoxWindows windows;
    windows.clientWidth = 980;
    windows.clientHeight = 688;
    const Box at{37, 51, 83, 29};
    // All 81 combinations of the three codes on four edges, each on its own child at the same box.
    std::vector<std::array<int, 4>> combinations;
    for (int left : {E, F, P})
        for (int top : {E, F, P})
            for (int right : {E, F, P})
                for (int bottom : {E, F, P})
                    combinations.push_back({left, top, right, bottom});
    LayoutRegistry registry;
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        windows.children[sibling(int(i))] = at;
        const auto& [left, top, right, bottom] = combinations[i];
        registerLayoutAnchor(registry, windows, sibling(int(i)), left, top, right, bottom);
    }
    // Two passes at other sizes, one larger and one smaller, then one at the registration size; a
    // pass that built on earlier results rather than on the stored record would not bring the
    // truncated sizes back exactly.
    for (const auto& [width, height] : {std::pair{1366, 734}, std::pair{401, 203}, std::pair{980, 688}}) {
        windows.clientWidth = width;
        windows.clientHeight = height;
        applyLayout(registry, windows);
    }
    for (std::size_t i = 0; i < combinations.size(); ++i)
        EXPECT_EQ(windows.children[sibling(int(i))], at) << "anchors " << combinations[i][0] << " "
                                                         << combinations[i][1] << " " << combinations[i][2] << " "
                                                         << combinations[i][3];
}

TEST(AnchoredLayout, RectInParentConvertsTheScreenCornerAndKeepsTheSize)
{
    BoxWindows windows;  // the client area starts at screen (90, 20)
    windows.children[2] = {10, 30, 200, 30};  // on screen (100, 50)-(300, 80)
    // The child's screen corner (100, 50) less the client origin (90, 20) gives (10, 30); right
    // and bottom are that corner plus the 200 x 30 size.
    const RelativeRect rect = rectInParent(windows, 2, BoxWindows::Window);
    EXPECT_EQ((std::array<int, 6>{rect.left, rect.top, rect.right, rect.bottom, rect.width, rect.height}),
              (std::array<int, 6>{10, 30, 210, 60, 200, 30}));
    // A window that is gone measures as a zero rectangle converted like any other.
    const RelativeRect gone = rectInParent(windows, 99, BoxWindows::Window);
    EXPECT_EQ((std::array<int, 6>{gone.left, gone.top, gone.right, gone.bottom, gone.width, gone.height}),
              (std::array<int, 6>{-90, -20, -90, -20, 0, 0}));
}

}  // namespace
