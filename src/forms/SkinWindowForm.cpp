/*
 * Builds the skin-settings window's definition: a fixed-border dialog with a tiled background
 * picture, its controls by kind, position, size and text, and event bindings that name their
 * handlers by string. The combo box, colour picker and file dialog need settings beyond what the
 * control table takes, so they are built first and then placed in the list after their labels. The
 * names that handlers look up come from SkinWindowNames, which the view shares.
 */
#include "forms/ControlTable.h"
#include "forms/Forms.h"
#include "forms/SkinWindowNames.h"

namespace forms {

using K = rt::ControlKind;
using E = rt::Event;

rt::WindowDef skinWindow()
{
    rt::ControlDef mode = control(skin::PictureMode, K::ComboBox, 80, 58, 81, 20);
    // The picture mode's index follows the order of these four items.
    mode.items = QStringList{"左上", "平铺", "居中", "缩放"};
    mode.selection = -1;

    rt::ControlDef picker = control(skin::FramePicker, K::ColorPicker, 80, 96, 80, 24);
    picker.color = DefaultFrameColor;

    rt::ControlDef pictureDialog = control(skin::PictureDialog, K::FileDialog, 0, 0, 0, 0);
    // Description and pattern fields alternate, split by '|', and within a pattern ';' separates
    // the extensions.
    pictureDialog.filter = "*.jpg,*.gif,*.png|*.jpg;*.gif;*.png|所有文件|*.*";

    rt::WindowDef def;
    def.name = "SkinWindow";
    def.caption = "背景皮肤修改";
    def.size = QSize(265, 226);
    def.fixedBorder = true;
    def.background = QColor(247, 247, 249);
    def.backgroundPicture = DialogBackgroundPicture;
    def.pictureMode = rt::PictureMode::Tile;
    def.icon = TrayIconPicture;
    def.controls = {
        control("透明标签1", K::TransparentLabel, 16, 16, 64, 16, "图片路径"),
        control(skin::PicturePath, K::EditBox, 80, 13, 104, 20),
        control("超级按钮3", K::FlatButton, 181, 8, 64, 24, "打开图片"),
        control("透明标签2", K::TransparentLabel, 16, 56, 55, 24, "背景方式"),
        mode,
        control("透明标签3", K::TransparentLabel, 16, 100, 48, 16, "边框颜色"),
        picker,
        hidden(control(skin::StoredPictureMode, K::EditBox, 184, 112, 80, 20)),
        control("超级按钮1", K::FlatButton, 99, 146, 60, 25, "保存设置"),
        pictureDialog,
        hidden(control("按钮1", K::Button, 304, 24, 80, 32, "刷新")),
    };
    def.bindings = {
        {{}, E::Created, "onSkinWindowCreated"},
        {"超级按钮3", E::Clicked, "onOpenPictureButtonClicked"},
        {skin::PictureMode, E::ItemSelected, "onPictureModeSelected"},
        {skin::FramePicker, E::Changed, "onFrameColorChanged"},
        {"超级按钮1", E::Clicked, "onSaveSkinButtonClicked"},
    };
    return def;
}

}  // namespace forms
