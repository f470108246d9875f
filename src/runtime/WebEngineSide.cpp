#include "runtime/WebEngineSide.h"

#include <QWebEngineProfile>
#include <QWidget>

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

}  // namespace rt
