#include "app/WebPanel.h"

#include <QFile>
#include <QWebEnginePage>

namespace app {

namespace {

// The start page comes from the program's resources, with their address as
// its base, so its relative links name the program's own pages.
const QString StartPage = QStringLiteral(":/web/panel.html");

// Stays on the start page: a followed link is reported, not loaded.
class WebPanelPage : public QWebEnginePage {
public:
    WebPanelPage(QWebEngineProfile* profile, WebPanel& panel) : QWebEnginePage(profile, &panel), panel_(panel) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type != NavigationTypeLinkClicked || !isMainFrame)
            return true;
        emit panel_.linkChosen(url);
        return false;
    }

private:
    WebPanel& panel_;
};

}  // namespace

WebPanel::WebPanel(rt::SharedWebProfile& profile, QWidget* parent) : QWebEngineView(parent), profile_(profile) {}

WebPanel::~WebPanel()
{
    // A page must go before the view that shows it.
    delete page_;
}

void WebPanel::startEngine()
{
    if (page_)
        return;
    page_ = new WebPanelPage(profile_.profile(), *this);
    setPage(page_);
    connect(this, &QWebEngineView::loadFinished, this, &WebPanel::webPanelEvent);
    QFile page(StartPage);
    page.open(QIODevice::ReadOnly);
    setHtml(QString::fromUtf8(page.readAll()), QUrl(QStringLiteral("qrc") + StartPage));
}

}  // namespace app
