#pragma once

// The main window's small web panel: a browser view that shows the program's
// own start page (nothing is fetched from the network) and hands every link
// the user follows to the desktop's browser instead of going there itself.
// Its page is made when the program starts the web engines, not with the
// widget.

#include "runtime/web/WebEngineSide.h"

#include <QUrl>
#include <QWebEngineView>

namespace app {

class WebPanel : public QWebEngineView, public rt::LazyWebEngine {
    Q_OBJECT
public:
    WebPanel(rt::SharedWebProfile& profile, QWidget* parent = nullptr);
    ~WebPanel() override;

    void startEngine() override;
    bool engineStarted() const override { return page_ != nullptr; }

signals:
    // The panel's page has loaded: its inner widget exists from now on.
    void webPanelEvent();
    // The user followed a link on the page.
    void linkChosen(const QUrl& url);

private:
    rt::SharedWebProfile& profile_;
    QWebEnginePage* page_ = nullptr;
};

}  // namespace app
