#include "app/WebPanelHook.h"

#include "app/WebLinks.h"
#include "app/WebPanel.h"
#include "diary/DiaryContext.h"
#include "forms/MainWindowNames.h"
#include "runtime/Form.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace app {

namespace {

// The context menu opened by the keyboard: the menu key, or Shift+F10.
bool isContextMenuKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// The right button's presses and releases, the context-menu keys, and any
// context menu they would raise end here: the page never opens the engine's
// own menu. Every other event goes on to the panel as before.
class ContextMenuSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return isContextMenuKey(*static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

// Before the page has loaded the panel has no inner widget: the attempt fails
// and the next load tries again. After one success no attempt is made.
void onWebPanelEvent(diary::DiaryContext& diary)
{
    diary::GlobalState& globals = diary.globals;
    if (globals.webPanelHooked)
        return;
    auto& panel = diary.mainWindow()->control<WebPanel>(forms::main::WebPanel);
    globals.webPanelInnerWindow = panel.focusProxy();
    globals.webPanelOldWindowProc = nullptr;
    if (globals.webPanelInnerWindow) {
        auto* filter = new ContextMenuSwallower(&panel);
        globals.webPanelInnerWindow->installEventFilter(filter);
        globals.webPanelOldWindowProc = filter;
    }
    if (globals.webPanelOldWindowProc)
        globals.webPanelHooked = true;
}

}  // namespace

void registerWebPanel(diary::DiaryContext& diary)
{
    diary.addControlFactory(rt::ControlKind::WebView, [&diary](const rt::ControlDef&, QWidget* parent) {
        auto* panel = new WebPanel(diary.webProfile(), parent);
        QObject::connect(panel, &WebPanel::linkChosen, panel,
                         [&diary](const QUrl& url) { openPanelLink(diary, url); });
        return panel;
    });
    diary.handlers.add("onWebPanelEvent", [&diary] { onWebPanelEvent(diary); });
}

}  // namespace app
