// The real diary, logged in as a person would, timed from inside: waits
// for the login window's first paint, waits the given pause, types the
// template's password and presses Enter, and takes the time until the main
// window is shown with its start-up done and the editor ready. Prints
//   enter_to_ready_ms <ms>
// then, with --idle, stays idle for the memory to be measured and prints
// "idle".
//
// usage: bench_login_driver FOLDER PAUSE_MS [--idle]

#include "app/ProgramMain.h"
#include "editor/HtmlEditor.h"
#include "runtime/Form.h"
#include "runtime/qt/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int IdleMs = 3000;

rt::Form* shownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<rt::Form*>(widget);
        if (form && form->objectName() == name && form->isVisible() && !form->isDestroyed())
            return form;
    }
    return nullptr;
}

class Driver : public QObject {
public:
    Driver(int pauseMs, bool idle) : pauseMs_(pauseMs), idle_(idle)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!loginPainted_ && event->type() == QEvent::Paint && widget &&
            widget->window()->objectName() == QLatin1String("LoginWindow")) {
            loginPainted_ = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(pauseMs_, this, [this] { logIn(); });
        }
        return false;
    }

private:
    void logIn()
    {
        rt::Form* login = shownWindow(QStringLiteral("LoginWindow"));
        if (!login)
            std::abort();
        auto& box = login->control<QLineEdit>(QStringLiteral("密码框"));
        QTest::keyClicks(&box, QStringLiteral("8"));
        sinceEnter_.start();
        QTimer::singleShot(0, this, [this] { waitForReady(); });
        QTest::keyClick(&box, Qt::Key_Return);
    }

    void waitForReady()
    {
        rt::Form* main = shownWindow(QStringLiteral("MainWindow"));
        const bool ready = main && main->findChild<QSystemTrayIcon*>() &&
                           main->control<editor::HtmlEditor>(QStringLiteral("网页编辑框1")).isReady();
        if (!ready) {
            QTimer::singleShot(1, this, [this] { waitForReady(); });
            return;
        }
        std::printf("enter_to_ready_ms %.1f\n", sinceEnter_.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        if (!idle_)
            std::_Exit(0);
        QTimer::singleShot(IdleMs, this, [] {
            std::puts("idle");
            std::fflush(stdout);
        });
    }

    int pauseMs_;
    bool idle_;
    bool loginPainted_ = false;
    QElapsedTimer sinceEnter_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PAUSE_MS [--idle]\n", argv[0]);
        return 2;
    }
    app::prepareProcess();
    QApplication application(argc, argv);
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    rt::QtPlatform platform(programFolder);
    Driver driver(std::atoi(argv[2]), argc > 3 && QByteArray(argv[3]) == "--idle");
    return app::programMain(platform, programFolder);
}
