#pragma once

// The web engine side of the program's web views, built after the first
// window is on screen: creating the engine's profile and pages costs more
// than showing the login window does.

#include <QPointer>

class QWebEngineProfile;
class QWidget;

namespace rt {

// One off-the-record profile for every web view of the program, created on
// first use, so all views share one engine context and as few render
// processes as the engine allows. Delete the views before this.
class SharedWebProfile {
public:
    SharedWebProfile() = default;
    SharedWebProfile(const SharedWebProfile&) = delete;
    SharedWebProfile& operator=(const SharedWebProfile&) = delete;
    ~SharedWebProfile();

    QWebEngineProfile* profile();

private:
    QPointer<QWebEngineProfile> profile_;
};

// A view whose engine side (page, first document) is built on request, not
// with the widget. Starting twice does nothing.
class LazyWebEngine {
public:
    virtual ~LazyWebEngine() = default;
    virtual void startEngine() = 0;
    virtual bool engineStarted() const = 0;
};

// Called before the application object exists: the GL context the web
// views share is then made when the first engine starts, not at start-up.
// False where this Qt offers no way to put it off: the application object
// then makes it.
bool deferSharedGlContext();

// Starts the engine of every lazy view among `window`'s descendants.
void startWebEngines(QWidget& window);

}  // namespace rt
