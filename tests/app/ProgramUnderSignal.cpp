// The program on the folder given as its first argument, with the product's
// platform (real, modal message boxes), taken to the place the second
// argument names. There it says "ready" and runs on as the program does,
// for a signal to end it:
//   login      the login window
//   login-box  the box that a wrong password opens over the login window
//   main       the main window, after logging in
//   main-box   the question that 关闭 opens over the main window
#include "HeadlessProcess.h"

#include "app/ProgramMain.h"
#include "forms/LoginWindowNames.h"
#include "runtime/Form.h"
#include "runtime/qt/QtPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

rt::Form* shownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<rt::Form*>(widget); form && form->objectName() == name && form->isVisible())
            return form;
    return nullptr;
}

void typePassword(rt::Form& login, const QString& password)
{
    auto& box = login.control<QLineEdit>(forms::login::Password);
    QTest::keyClicks(&box, password);
    QTest::keyClick(&box, Qt::Key_Return);
}

// One step at a time, from the event loop, as a person would act.
class Guide : public QObject {
public:
    explicit Guide(QString place) : place_(std::move(place))
    {
        connect(&poll_, &QTimer::timeout, this, [this] { step(); });
        poll_.start(20);
    }

private:
    void step()
    {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (place_.endsWith("-box"))
                ready();
            return;
        }
        if (rt::Form* login = shownWindow("LoginWindow")) {
            if (place_ == "login")
                return ready();
            if (!typed_)
                later([login, wrong = place_ == "login-box"] { typePassword(*login, wrong ? "wrong" : "8"); });
            typed_ = true;
            return;
        }
        rt::Form* main = shownWindow("MainWindow");
        if (!main || !main->findChild<QSystemTrayIcon*>())  // the tray icon ends the start-up
            return;
        if (place_ == "main")
            return ready();
        if (place_ == "main-box" && !clicked_)
            later([main] { main->fire("关闭", rt::Event::Clicked); });
        clicked_ = true;
    }
    // An action that opens a modal box must not hold up the polling.
    void later(std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); }
    void ready()
    {
        poll_.stop();
        std::puts("ready");
        std::fflush(stdout);
    }

    const QString place_;
    QTimer poll_;
    bool typed_ = false;
    bool clicked_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    prepareHeadlessProcess();
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    rt::QtPlatform platform(folder);
    Guide guide(QString::fromLocal8Bit(argv[2]));
    return app::programMain(platform, folder);
}
