#include "runtime/WebEngineSide.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace rt {

SharedWebProfile::~SharedWebProfile()
{
    delete profile_.data();
}

QWebEngineProfile* SharedWebProfile::profile()
{
    // No storage name: off the record, so nothing is written outside the
    // program's folder.
    if (!profile_)
        profile_ = new QWebEngineProfile();
    return profile_;
}

void startWebEngines(QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (auto* lazy = dynamic_cast<LazyWebEngine*>(widget))
            lazy->startEngine();
    }
}

LazyWebView::LazyWebView(SharedWebProfile& profile, QWidget* parent) : QWebEngineView(parent), profile_(profile) {}

LazyWebView::~LazyWebView()
{
    // A page must go before the view that shows it.
    delete page_;
}

void LazyWebView::startEngine()
{
    if (page_)
        return;
    page_ = new QWebEnginePage(profile_.profile(), this);
    setPage(page_);
    emit engineStartedWith(page_);
}

}  // namespace rt
