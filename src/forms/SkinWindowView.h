#pragma once

#include "forms/SkinWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/ColorPicker.h"
#include "runtime/controls/NonVisual.h"

#include <QComboBox>
#include <QLineEdit>

namespace forms {

// The skin window's controls, by what they hold.
struct SkinWindowView {
    explicit SkinWindowView(const rt::Form& window)
        : picturePath(window.control<QLineEdit>(skin::PicturePath)),
          pictureMode(window.control<QComboBox>(skin::PictureMode)),
          framePicker(window.control<rt::ColorPicker>(skin::FramePicker)),
          storedPictureMode(window.control<QLineEdit>(skin::StoredPictureMode)),
          pictureDialog(window.control<rt::FileDialogObject>(skin::PictureDialog))
    {
    }

    QLineEdit& picturePath;               // 背景皮肤框
    QComboBox& pictureMode;               // 组合框1
    rt::ColorPicker& framePicker;         // 颜色选择器1
    QLineEdit& storedPictureMode;         // 编辑框1, the mode text as read from the file
    rt::FileDialogObject& pictureDialog;  // 通用对话框1
};

}  // namespace forms
