#pragma once

#include <QObject>

class QEventLoop;
class QWidget;

namespace editor {

// The local event loop of a wait on the editor's page. For a moment user
// input stays queued, so a quick answer lets typed-ahead keys through
// afterwards and no handler runs again meanwhile. A longer wait keeps the
// program alive: windows repaint and a window's close request is answered,
// while clicks and keys for the program's windows are dropped (a dialog
// opened during the wait takes its input as usual).
class PageWait : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs until quit(), or until the application is asked to quit.
    void exec();
    // Ends the wait; before exec(), exec() then returns at once.
    void quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool finished_ = false;
    QEventLoop* loop_ = nullptr;
    QWidget* modalAtStart_ = nullptr;
};

}  // namespace editor
