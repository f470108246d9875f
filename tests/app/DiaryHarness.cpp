/*
 * Drives the real program for tests. startAndLogIn builds a DiaryContext from the scripted
 * platform and the temporary folder, registers the handlers and creates the main window, with a
 * login action queued beforehand. Window actions are queued as 5 ms polling timers parented to
 * timers_, so they fire from whatever event loop is running, modal ones included. An
 * application-wide event filter counts every show of the main window.
 */
#include "DiaryHarness.h"

#include "app/ProgramMain.h"
#include "editor/HtmlEditor.h"
#include "forms/Forms.h"
#include "runtime/Form.h"
#include "runtime/controls/RichEditBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

// Counts the main window's show events as they happen.
class DiaryHarness::ShowCounter : public QObject {
public:
    // The filter is installed on the whole application, so it also sees windows made later,
    // including one destroyed straight after it shows. shows_ refers to mainShows_, which is
    // declared before showCounter_ and so is built before it and outlives it.
    explicit ShowCounter(int& shows) : shows_(shows) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("MainWindow") &&
            qobject_cast<rt::Form*>(watched))
            ++shows_;
        // Returning false passes every event on to its target; the filter only watches.
        return false;
    }

private:
    int& shows_;
};

DiaryHarness::DiaryHarness() : showCounter_(std::make_unique<ShowCounter>(mainShows_)) {}

DiaryHarness::~DiaryHarness() = default;

diary::DiaryContext& DiaryHarness::startAndLogIn()
{
    context_ = std::make_unique<diary::DiaryContext>(platform, folder());
    diary::initGlobals(context_->globals);
    app::registerAllHandlers(*context_);
    // The login action is queued before createMainWindow because the login window appears inside
    // that call, and the event loop running there fires the polling timer that types the password.
    whenLoginShows([](rt::Form& login) { typePasswordAndEnter(login, QStringLiteral("8")); });
    context_->createMainWindow(forms::mainWindow());
    // A refused login or a main window destroyed at once leaves nothing to drive, so start-up
    // throws instead of returning a context without a window.
    if (!context_->mainWindowAlive())
        throw std::runtime_error("the login did not let the main window show");
    return *context_;
}

rt::Form& DiaryHarness::main() const
{
    // Valid only after startAndLogIn has made context_.
    return *context_->mainWindow();
}

namespace {

// Polls for a shown top-level window of that name, then acts once. The
// action runs from the event loop, as a person's input would.
void whenShown(QObject* owner, const QString& name, std::function<void(rt::Form&)> action,
               std::function<bool(rt::Form&)> ready = [](rt::Form&) { return true; })
{
    // The timer is parented to owner, so a timer still waiting is deleted with it. Until then it
    // keeps polling every 5 ms.
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, action = std::move(action), ready] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<rt::Form*>(widget);
            // A form must be visible, not marked destroyed and accepted by ready; otherwise the
            // next tick looks again.
            if (form && form->objectName() == name && form->isVisible() && !form->isDestroyed() && ready(*form)) {
                // The timer is stopped and scheduled for deletion before the action runs. An
                // action that opens a modal loop therefore cannot let it fire again and run the
                // action a second time.
                timer->stop();
                timer->deleteLater();
                action(*form);
                return;
            }
        }
    });
    timer->start(5);
}

}  // namespace

void DiaryHarness::whenLoginShows(std::function<void(rt::Form&)> action)
{
    whenWindowShows(QStringLiteral("LoginWindow"), std::move(action));
}

void DiaryHarness::whenWindowShows(const QString& name, std::function<void(rt::Form&)> action)
{
    whenShown(&timers_, name, std::move(action));
}

void DiaryHarness::whenMainShows(std::function<void(rt::Form&)> action)
{
    // The tray icon is the start-up's last step.
    whenShown(&timers_, QStringLiteral("MainWindow"), std::move(action),
              [](rt::Form& main) { return main.findChild<QSystemTrayIcon*>() != nullptr; });
}

void DiaryHarness::typePasswordAndEnter(rt::Form& login, const QString& password)
{
    QLineEdit& box = login.control<QLineEdit>(QStringLiteral("密码框"));
    QTest::keyClicks(&box, password);
    QTest::keyClick(&box, Qt::Key_Return);
}

void DiaryHarness::moveMouseOverEditor(rt::Form& main)
{
    const auto& editor = main.control<editor::HtmlEditor>(QStringLiteral("网页编辑框1"));
    const auto& shadow = main.control<rt::RichEditBox>(QStringLiteral("超级编辑框1"));
    const auto copied = [&] {
        // The check is false while the editor has no unchanged document (an empty optional).
        const std::optional<QString> known = editor.unchangedDocumentHtml();
        return known && shadow.text() == *known;
    };
    QElapsedTimer waited;
    waited.start();
    main.fire(QStringLiteral("网页编辑框1"), rt::Event::MouseMoved);
    // A move only starts a copy and returns. The loop pumps events for up to 20 ms at a time and
    // moves again until the shadow's text equals the known HTML. After 10 seconds it gives up
    // without failing and leaves the check to the caller.
    while (!copied() && waited.elapsed() < 10'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        main.fire(QStringLiteral("网页编辑框1"), rt::Event::MouseMoved);
    }
}
