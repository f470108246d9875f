#include "diary/WindowPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace diary {

namespace {

// Where a maximised window stood before; absent while it is not maximised.
const char* const RestoreGeometry = "restoreGeometry";
// The size the program last gave a maximised window itself.
const char* const OwnMaximisedSize = "ownMaximisedSize";

QSize systemMaximisedSize(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().size() : QSize();
}

void forgetMaximised(QWidget& window)
{
    window.setProperty(RestoreGeometry, QVariant());
    window.setProperty(OwnMaximisedSize, QVariant());
}

// Watches the sizes a maximised window is given. The system's maximise
// may leave the position as it was, so no move follows it: a move is sent
// all the same, so the maximised-height rule runs after every maximise. Any
// other size than the maximise's or the program's own comes from outside
// (the window manager, the user) and ends the maximised state.
class MaximisedSizeWatch : public QObject {
public:
    static constexpr const char* Name = "maximisedSizeWatch";

    explicit MaximisedSizeWatch(QWidget& window) : QObject(&window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() != QEvent::Resize || !window.property(RestoreGeometry).isValid())
            return false;
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (size == systemMaximisedSize(window))
            QCoreApplication::postEvent(&window, new QMoveEvent(window.pos(), window.pos()));
        else if (size != window.property(OwnMaximisedSize).toSize())
            forgetMaximised(window);
        return false;
    }
};

void rememberMaximised(QWidget& window, const QRect& restoreGeometry)
{
    if (window.property(RestoreGeometry).isValid())
        return;
    window.setProperty(RestoreGeometry, restoreGeometry);
    if (!window.findChild<QObject*>(QLatin1String(MaximisedSizeWatch::Name), Qt::FindDirectChildrenOnly))
        new MaximisedSizeWatch(window);
}

QRect restoreGeometry(const QWidget& window)
{
    const QVariant kept = window.property(RestoreGeometry);
    return kept.isValid() ? kept.toRect() : window.normalGeometry();
}

// Back to a normal window at `geometry`. A maximised window whose size the
// program changed is no longer maximised for the widget, but may still be for
// the window system: leave both.
void showNormalAt(QWidget& window, const QRect& geometry)
{
    forgetMaximised(window);
    window.showNormal();
    if (QWindow* handle = window.windowHandle(); handle && handle->windowStates() != Qt::WindowNoState)
        handle->setWindowStates(Qt::WindowNoState);
    window.setGeometry(geometry);
}

}  // namespace

// A window the window system still counts as maximised after a size from
// outside is not maximised for the program.
bool isZoomed(const QWidget& window)
{
    return window.property(RestoreGeometry).isValid() ||
           (window.isMaximized() && window.size() == systemMaximisedSize(window));
}

WindowPlacement placementOf(const QWidget& window)
{
    if (window.isMinimized())
        return WindowPlacement::Minimised;
    return isZoomed(window) ? WindowPlacement::Maximised : WindowPlacement::Centred;
}

void maximiseWindow(QWidget& window)
{
    rememberMaximised(window, isZoomed(window) ? window.normalGeometry() : window.geometry());
    // A window that already has the maximised size gets no new size either.
    if (window.size() == systemMaximisedSize(window))
        QCoreApplication::postEvent(&window, new QMoveEvent(window.pos(), window.pos()));
    // Still maximised for the window system, the window would ignore the
    // command: it takes the maximised place itself.
    const QWindow* handle = window.windowHandle();
    if (window.isMaximized() || (handle && handle->windowStates().testFlag(Qt::WindowMaximized)))
        window.setGeometry(window.screen()->availableGeometry());
    else
        window.showMaximized();
}

void restoreWindow(QWidget& window)
{
    showNormalAt(window, restoreGeometry(window));
}

void setPlacement(QWidget& window, WindowPlacement placement)
{
    switch (placement) {
    case WindowPlacement::Minimised:
        window.showMinimized();
        break;
    case WindowPlacement::Centred: {
        const QSize normalSize = isZoomed(window) ? restoreGeometry(window).size() : window.size();
        showNormalAt(window, centredOnScreen(normalSize));
        break;
    }
    case WindowPlacement::Maximised:
        maximiseWindow(window);
        break;
    }
}

void setMaximisedHeight(QWidget& window, int height)
{
    // A maximise still on its way has not given the window its width: the
    // height waits for it, whose size brings a move of its own.
    if (window.width() != systemMaximisedSize(window).width())
        return;
    rememberMaximised(window, window.normalGeometry());
    window.setProperty(OwnMaximisedSize, QSize(window.width(), height));
    window.resize(window.width(), height);
}

QRect centredOnScreen(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(QPoint(0, 0), size);
    return QRect(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2), size);
}

}  // namespace diary
