/*
 * Runs a wait as a local event loop in two phases. The first phase lasts up to MomentMs with user
 * input left queued. If still unanswered, a second, unrestricted loop runs with an
 * application-wide event filter that drops user input. quit() may come before or during exec():
 * finished_ makes an early quit return at once, and loop_ points at whichever loop runs so quit
 * can end it.
 */
#include "editor/HtmlEditorWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace editor {

namespace {

// How long a wait may hold user input back.
constexpr int MomentMs = 200;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

void PageWait::exec()
{
    if (finished_)
        return;
    bool momentPassed = false;
    {
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(MomentMs, &loop, [&] {
            momentPassed = true;
            loop.quit();
        });
        // ExcludeUserInputEvents keeps input queued rather than dropped, so keys typed during a
        // quick answer are delivered afterwards.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        loop_ = nullptr;
    }
    // Ended otherwise than by the moment passing: answered, or the application is quitting.
    if (finished_ || !momentPassed)
        return;
    // Remembered so the filter can tell a dialog opened during the wait from the one active at its
    // start.
    modalAtStart_ = QApplication::activeModalWidget();
    qApp->installEventFilter(this);
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    qApp->removeEventFilter(this);
}

void PageWait::quit()
{
    finished_ = true;
    if (loop_)
        loop_->quit();
}

bool PageWait::eventFilter(QObject*, QEvent* event)
{
    // Non-input events pass. Input is swallowed only while the active modal widget is still the
    // one from the start and no popup is open, so a message box opened mid-wait gets its clicks.
    if (!isUserInput(event->type()))
        return false;
    // A dialog shown while the wait lasts is answered as usual.
    return QApplication::activeModalWidget() == modalAtStart_ && !QApplication::activePopupWidget();
}

}  // namespace editor
