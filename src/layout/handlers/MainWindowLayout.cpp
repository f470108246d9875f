#include "layout/handlers/MainWindowLayout.h"

#include "diary/DiaryContext.h"
#include "forms/MainWindowNames.h"
#include "layout/LayoutPass.h"
#include "layout/LayoutRegistration.h"
#include "runtime/Form.h"

namespace layout {

namespace {

struct AnchoredControl {
    const char* name;
    std::int32_t left, top, right, bottom;
};

constexpr std::int32_t E = AnchorParentEdge;
constexpr std::int32_t F = AnchorFixedSize;
constexpr std::int32_t P = AnchorProportional;

// In registration order.
constexpr AnchoredControl MainWindowAnchors[] = {
    {"标签3", E, E, E, E},         // frame behind the list and the editor
    {"超级列表框1", E, E, F, E},   // diary list
    {"网页编辑框1", E, E, E, E},   // editor
    {"标签4", E, E, F, E},         // separator between list and editor
    {"工具条1", E, E, E, F},       // toolbar
    {"透明标签5", E, P, F, F},     // left-panel links and lines
    {"透明标签7", E, P, F, F},
    {"透明标签4", E, P, F, F},
    {"透明标签14", E, P, F, F},
    {"透明标签16", E, P, F, F},
    {"透明标签13", E, P, F, F},
    {"透明标签9", E, P, F, F},
    {"透明标签8", E, P, F, F},
    {"透明标签11", E, P, F, F},
    {"透明标签12", E, P, F, F},
    {"标签7", E, E, F, E},         // left border line
    {"标签8", P, E, F, E},         // right border line
    {"标签9", E, E, E, F},         // top border line
    {"超文本浏览框1", E, P, F, F}, // web panel
    {"标签11", E, P, F, F},        // bottom-left strip
    {"最小化", P, E, E, F},        // own window buttons
    {"最大化", P, E, E, F},
    {"关闭", P, E, E, F},
};

// Distance of the left panel's label below the top of its picture.
constexpr int LeftPanelLabelOffset = 78;

void onMainWindowResized(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    QtWindowSystem& windows = diary.layoutWindows;
    if (diary.globals.layoutRegistry)
        applyLayout(*diary.globals.layoutRegistry, windows);
    pinToBottom(windows, windows.handleOf(&main), windows.handleOf(&main.control<QWidget>(forms::main::LeftPicture)),
                windows.handleOf(&main.control<QWidget>(forms::main::LeftPanelLabel)), LeftPanelLabelOffset);
}

}  // namespace

void registerMainWindowAnchors(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    LayoutRegistry& registry = diary.globals.layoutRegistry.value();
    for (const AnchoredControl& row : MainWindowAnchors) {
        const WindowHandle control = diary.layoutWindows.handleOf(&main.control<QWidget>(row.name));
        registerLayoutAnchor(registry, diary.layoutWindows, control, row.left, row.top, row.right, row.bottom);
    }
}

void registerLayoutHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onMainWindowResized", [&diary] { onMainWindowResized(diary); });
}

}  // namespace layout
