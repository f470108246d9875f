#pragma once

#include "forms/MainWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/ColorPicker.h"
#include "runtime/controls/DatePicker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace forms {

// The main-window controls that the login, the skin and the search leave
// their texts in, by what they hold. The entry itself has its own view.
struct MainWindowControls {
    explicit MainWindowControls(const rt::Form& window)
        : storedDigest(window.control<QLineEdit>(main::StoredDigest)),
          userNameLabel(window.control<QLabel>(main::UserNameLabel)),
          pictureModeText(window.control<QLineEdit>(main::PictureModeText)),
          framePicker(window.control<rt::ColorPicker>(main::FramePicker)),
          searchText(window.control<QLineEdit>(main::SearchText)),
          searchCategory(window.control<QComboBox>(main::SearchCategory)),
          searchDate(window.control<rt::DatePicker>(main::SearchDate))
    {
    }

    QLineEdit& storedDigest;        // 编辑框4, the first user's stored digest, for the login gate
    QLabel& userNameLabel;          // 透明标签8, the user's name followed by 日记本
    QLineEdit& pictureModeText;     // 底图方式框, the picture mode as read at start-up
    rt::ColorPicker& framePicker;   // 颜色选择器1, the frame colour read at start-up
    QLineEdit& searchText;          // 查询编辑框
    QComboBox& searchCategory;      // 组合框3
    rt::DatePicker& searchDate;     // 日期框2
};

}  // namespace forms
