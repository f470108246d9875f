#pragma once

// Runs the real program in a temporary program folder with the scripted
// platform, and acts on its windows as a person would, while modal loops run.

#include "ScriptedPlatform.h"

#include "diary/DiaryContext.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace rt {
class Form;
}

class DiaryHarness {
public:
    DiaryHarness();
    ~DiaryHarness();

    QString folder() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Runs `action` on the login window as soon as it shows; returns at once.
    void whenLoginShows(std::function<void(rt::Form& login)> action);
    // Runs `action` once the main window is shown and the start-up is done.
    // A main window that never finishes its start-up never runs it.
    void whenMainShows(std::function<void(rt::Form& main)> action);
    // Runs `action` on the first shown window of that name (a modal dialog).
    void whenWindowShows(const QString& name, std::function<void(rt::Form& window)> action);

    // How often the main window was shown, however briefly, since the
    // harness was made: a window the login gate destroys at once counts too.
    int mainWindowShows() const { return mainShows_; }

    // Types a password into the login window and presses Enter.
    static void typePasswordAndEnter(rt::Form& login, const QString& password);
    // The pointer passes over the editor, again and again until the
    // document's copy has landed in the content shadow (a move never waits).
    static void moveMouseOverEditor(rt::Form& main);

    // Starts the program as programMain does, logs in with the template's
    // password and returns once the start-up is done, with no message loop
    // running: the test then drives the handlers itself.
    diary::DiaryContext& startAndLogIn();
    rt::Form& main() const;
    // The running program's context, once started.
    diary::DiaryContext& context() const { return *context_; }

    ScriptedPlatform platform;

private:
    class ShowCounter;

    QObject timers_;  // a waiting action dies with its test
    int mainShows_ = 0;
    std::unique_ptr<ShowCounter> showCounter_;
    QTemporaryDir dir_;
    std::unique_ptr<diary::DiaryContext> context_;
};
