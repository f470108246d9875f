#include "app/WebEngineStart.h"

#include "runtime/web/WebEngineSide.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

// Waits for the first paint of either window, then starts the engines once
// the painted frame has gone out.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& login, QWidget& main) : QObject(&main), main_(&main)
    {
        login.installEventFilter(this);
        main.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !started_) {
            started_ = true;
            QTimer::singleShot(0, this, [this] {
                if (main_)
                    rt::startWebEngines(*main_);
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> main_;
    bool started_ = false;
};

}  // namespace

void startWebEnginesAfterFirstPaint(QWidget& login, QWidget& main)
{
    new FirstPaintWatch(login, main);
}

}  // namespace app
