#pragma once

#include "runtime/FormDef.h"

namespace forms {

// The six windows as data: controls, menus and event bindings.
rt::WindowDef mainWindow();
rt::WindowDef loginWindow();
rt::WindowDef printWindow();
rt::WindowDef userInfoWindow();
rt::WindowDef skinWindow();
rt::WindowDef aboutWindow();

// The database object of each window that reads the diary.
inline const QString WindowDatabase = QStringLiteral("外部数据库1");

// The frame colour the main window is defined with (red 247, green 249,
// blue 244), also the colour of the default skin.
inline const QColor DefaultFrameColor(247, 249, 244);

// Picture resources the windows use.
inline const QString TrayIconPicture = QStringLiteral(":/pictures/tray.ico");
inline const QString DefaultBackgroundPicture = QStringLiteral(":/pictures/background_default.jpg");
inline const QString DialogBackgroundPicture = QStringLiteral(":/pictures/dialog_background.jpg");
inline const QString AboutBackgroundPicture = QStringLiteral(":/pictures/about_background.jpg");
inline const QString LeftPanelPicture = QStringLiteral(":/pictures/left_panel.gif");

}  // namespace forms
