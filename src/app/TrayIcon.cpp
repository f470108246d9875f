#include "app/TrayIcon.h"

#include "forms/Forms.h"
#include "runtime/Form.h"

#include <QSystemTrayIcon>

namespace app {

void showTrayIcon(rt::Form& mainWindow)
{
    auto* tray = new QSystemTrayIcon(QIcon(forms::TrayIconPicture), &mainWindow);
    tray->setObjectName(QStringLiteral("trayIcon"));
    tray->setToolTip(QStringLiteral("砚舟日记本"));
    QObject::connect(tray, &QSystemTrayIcon::activated, &mainWindow,
                     [&mainWindow](QSystemTrayIcon::ActivationReason reason) {
                         rt::EventArgs args;
                         args.index = int(reason);
                         mainWindow.fire({}, rt::Event::Tray, args);
                     });
    QObject::connect(&mainWindow, &rt::Form::windowDestroyed, tray, &QSystemTrayIcon::hide);
    tray->show();
}

}  // namespace app
