/*
 * Handlers for the skin window, registered by name and sharing the window found under the name
 * "SkinWindow". Colour and mode changes repaint the main window at once, and a chosen picture is
 * shown there only if it can be read. Nothing reaches Skin.ini until the save button writes all
 * three keys and closes the window.
 */
#include "skin/handlers/SkinWindow.h"

#include "diary/DiaryContext.h"
#include "forms/Forms.h"
#include "forms/SkinWindowView.h"
#include "runtime/Form.h"
#include "skin/SkinSettings.h"
#include "skin/SkinTargets.h"

#include <QDir>

namespace skin {

namespace {

rt::Form& skinWindow(diary::DiaryContext& diary)
{
    // The lookup is dereferenced unchecked, so every caller must run while a window of this name
    // exists.
    return *diary.window(QStringLiteral("SkinWindow"));
}

void openSkinWindow(diary::DiaryContext& diary)
{
    diary.runModalWindow(diary.createWindow(forms::skinWindow()));
}

// Fills the controls from Skin.ini; the file is not created here. Filling
// them is silent: the main window keeps what it shows until the user
// changes something.
void onSkinWindowCreated(diary::DiaryContext& diary)
{
    const forms::SkinWindowView view(skinWindow(diary));
    rt::Platform& platform = diary.platform;
    const QString ini = skinIniPath(diary.programFolder);

    // A missing key reads as "0", which is a valid colour and replaces the picker's colour; a
    // non-numeric value leaves the picker's own colour.
    const QColor color = frameColorFromText(platform.iniRead(ini, SkinSection, FrameColorKey, QStringLiteral("0")));
    if (color.isValid())
        view.framePicker.setColor(color);
    // A missing key shows "0" as the path.
    view.picturePath.setText(platform.iniRead(ini, SkinSection, PictureKey, QStringLiteral("0")));
    view.storedPictureMode.setText(platform.iniRead(ini, SkinSection, PictureModeKey, QStringLiteral("0")));
    // The raw text is kept whatever it is; only an exact match moves the combo box, so "缩放"
    // selects index 3 and "0" selects nothing.
    if (const std::optional<rt::PictureMode> mode = pictureModeFromText(view.storedPictureMode.text()))
        view.pictureMode.setCurrentIndex(int(*mode));
    view.pictureDialog.startFolder = diary.programFolder;
}

void onFrameColorChanged(diary::DiaryContext& diary)
{
    // Preview only: the main window is repainted on every change, and nothing is written.
    paintFrameColor(*diary.mainWindow(), forms::SkinWindowView(skinWindow(diary)).framePicker.color());
}

void onPictureModeSelected(diary::DiaryContext& diary)
{
    const int index = forms::SkinWindowView(skinWindow(diary)).pictureMode.currentIndex();
    // The range check skips the index -1 a combo box has with nothing selected.
    if (index >= 0 && index < pictureModeTexts().size())
        diary.mainWindow()->setPictureMode(rt::PictureMode(index));
}

// A file that cannot be read as a picture is refused with a message and the
// main window keeps what it showed; the dialog's choice is not saved until
// 保存设置.
void onOpenPictureButtonClicked(diary::DiaryContext& diary)
{
    const forms::SkinWindowView view(skinWindow(diary));
    rt::FileDialogObject& dialog = view.pictureDialog;
    // A cancelled dialog gives an empty name, which clears both the stored file name and the path
    // shown before the message appears.
    dialog.fileName = diary.platform.openFileDialog({dialog.filter, dialog.startFolder, {}, {}}).value_or(QString());
    view.picturePath.setText(dialog.fileName);
    if (view.picturePath.text().isEmpty()) {
        diary.platform.messageBox({QStringLiteral("选择图片失败！！"), {}, rt::MsgIcon::None, rt::MsgButtons::Ok});
        return;
    }
    rt::Form& main = *diary.mainWindow();
    // The shown bytes are kept so a failed read can put them back. An empty result covers every
    // case in which readPictureFile returns nothing.
    const QByteArray shown = main.backgroundPictureBytes();
    main.setBackgroundPictureBytes(readPictureFile(diary.platform, view.picturePath.text()));
    if (main.backgroundPictureBytes().isEmpty()) {
        main.setBackgroundPictureBytes(shown);
        diary.platform.messageBox({QStringLiteral("无法读取图片：%1\n背景图片没有更换。")
                                       .arg(QDir::toNativeSeparators(view.picturePath.text())),
                                   QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
    }
}

// All three keys, even unchanged ones. A write that fails is said so and the
// window stays open, so the user can try again or close it.
void onSaveSkinButtonClicked(diary::DiaryContext& diary)
{
    rt::Form& window = skinWindow(diary);
    const forms::SkinWindowView view(window);
    rt::Platform& platform = diary.platform;
    const QString ini = skinIniPath(diary.programFolder);
    // The && chain stops at the first failed write, so the keys before it may already be saved.
    const bool saved = platform.iniWrite(ini, SkinSection, FrameColorKey, frameColorText(view.framePicker.color())) &&
                       platform.iniWrite(ini, SkinSection, PictureKey, view.picturePath.text()) &&
                       platform.iniWrite(ini, SkinSection, PictureModeKey, view.pictureMode.currentText());
    if (!saved) {
        platform.messageBox({QStringLiteral("皮肤设置保存失败！无法写入文件：%1").arg(QDir::toNativeSeparators(ini)),
                             QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
        return;
    }
    platform.messageBox({QStringLiteral("皮肤设置成功！下次启动全部生效！"), {}, rt::MsgIcon::None, rt::MsgButtons::Ok});
    // The window is destroyed only after all three writes succeed.
    window.destroyWindow();
}

}  // namespace

void registerSkinHandlers(diary::DiaryContext& diary)
{
    // Each lambda keeps a reference to diary, so diary must outlive the registered handlers.
    rt::Handlers& h = diary.handlers;
    h.add("onSkinSettingsCommand", [&diary] { openSkinWindow(diary); });
    h.add("onSkinSettingsLabelPressed", [&diary] { openSkinWindow(diary); });
    h.add("onSkinWindowCreated", [&diary] { onSkinWindowCreated(diary); });
    h.add("onFrameColorChanged", [&diary] { onFrameColorChanged(diary); });
    h.add("onPictureModeSelected", [&diary] { onPictureModeSelected(diary); });
    h.add("onOpenPictureButtonClicked", [&diary] { onOpenPictureButtonClicked(diary); });
    h.add("onSaveSkinButtonClicked", [&diary] { onSaveSkinButtonClicked(diary); });
}

}  // namespace skin
