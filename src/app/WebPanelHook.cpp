#include "app/WebPanelHook.h"

#include "app/DiaryContext.h"
#include "app/WebLinks.h"
#include "app/WebPanel.h"
#include "runtime/Form.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace app {

namespace {

// Right presses and releases, and the context menu they would raise, end
// here; every other event goes on to the panel as before.
class RightButtonSwallower : public QObject {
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
        case QEvent::ContextMenu:
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        default:
            return false;
        }
    }
};

// Before the page has loaded the panel has no inner widget: the attempt fails
// and the next load tries again. After one success no attempt is made.
void onWebPanelEvent(DiaryContext& diary)
{
    GlobalState& globals = diary.globals;
    if (globals.webPanelHooked)
        return;
    auto& panel = diary.mainWindow()->control<WebPanel>(QStringLiteral("超文本浏览框1"));
    globals.webPanelInnerWindow = panel.focusProxy();
    globals.webPanelOldWindowProc = nullptr;
    if (globals.webPanelInnerWindow) {
        auto* filter = new RightButtonSwallower(&panel);
        globals.webPanelInnerWindow->installEventFilter(filter);
        globals.webPanelOldWindowProc = filter;
    }
    if (globals.webPanelOldWindowProc)
        globals.webPanelHooked = true;
}

}  // namespace

void registerWebPanel(DiaryContext& diary)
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
