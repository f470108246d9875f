#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

// Where a maximised window stood before; absent while it is not maximised.
const char* const RestoreGeometry = "restoreGeometry";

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
    window.setProperty(RestoreGeometry, QVariant());
    window.showNormal();
    if (QWindow* handle = window.windowHandle(); handle && handle->windowStates() != Qt::WindowNoState)
        handle->setWindowStates(Qt::WindowNoState);
    window.setGeometry(geometry);
}

}  // namespace

bool isZoomed(const QWidget& window)
{
    return window.property(RestoreGeometry).isValid() || window.isMaximized();
}

WindowPlacement placementOf(const QWidget& window)
{
    if (window.isMinimized())
        return WindowPlacement::Minimised;
    return isZoomed(window) ? WindowPlacement::Maximised : WindowPlacement::Centred;
}

void maximiseWindow(QWidget& window)
{
    if (!window.property(RestoreGeometry).isValid())
        window.setProperty(RestoreGeometry, window.isMaximized() ? window.normalGeometry() : window.geometry());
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
    if (!window.property(RestoreGeometry).isValid())
        window.setProperty(RestoreGeometry, window.normalGeometry());
    window.resize(window.width(), height);
}

QRect centredOnScreen(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(QPoint(0, 0), size);
    return QRect(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2), size);
}

}  // namespace app
