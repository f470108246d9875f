#pragma once

#include "runtime/FormDef.h"

namespace forms {

// The six windows as data: controls, menus and event bindings.
rt::WindowDef mainWindow();
rt::WindowDef loginWindow();
rt::WindowDef printWindow();
rt::WindowDef userInfoWindow();

// Picture resources the windows use.
inline const QString TrayIconPicture = QStringLiteral(":/pictures/tray.ico");
inline const QString DefaultBackgroundPicture = QStringLiteral(":/pictures/background_default.jpg");
inline const QString DialogBackgroundPicture = QStringLiteral(":/pictures/dialog_background.jpg");
inline const QString AboutBackgroundPicture = QStringLiteral(":/pictures/about_background.jpg");
inline const QString LeftPanelPicture = QStringLiteral(":/pictures/left_panel.gif");

}  // namespace forms
