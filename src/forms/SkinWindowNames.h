#pragma once

#include <QString>

// The skin window's controls that handlers look up, named once for the
// window's definition and its view.
namespace forms::skin {

inline const QString PicturePath = QStringLiteral("背景皮肤框");
inline const QString PictureMode = QStringLiteral("组合框1");
inline const QString FramePicker = QStringLiteral("颜色选择器1");
inline const QString StoredPictureMode = QStringLiteral("编辑框1");
inline const QString PictureDialog = QStringLiteral("通用对话框1");

}  // namespace forms::skin
