#include "skin/handlers/StartupSkin.h"

#include "diary/DiaryContext.h"
#include "runtime/Form.h"
#include "runtime/controls/ColorPicker.h"
#include "skin/SkinSettings.h"
#include "skin/SkinTargets.h"

#include <QLineEdit>

namespace skin {

void applyStartupSkin(diary::DiaryContext& diary)
{
    rt::Platform& platform = diary.platform;
    rt::Form& main = *diary.mainWindow();
    const QString ini = skinIniPath(diary.programFolder);

    // An existing file is never rewritten, whatever it holds.
    if (!platform.fileExists(ini))
        platform.writeFileWhole(ini, defaultSkinIni());

    // The keys are read in the order 2, 3, 1.
    main.setBackgroundPictureBytes(readPictureFile(platform, platform.iniRead(ini, SkinSection, PictureKey, {})));
    if (main.backgroundPictureBytes().isEmpty())
        main.setBackgroundPictureBytes(defaultBackgroundPicture());

    auto& modeBox = main.control<QLineEdit>(QStringLiteral("底图方式框"));
    modeBox.setText(platform.iniRead(ini, SkinSection, PictureModeKey, QStringLiteral("0")));
    if (const std::optional<rt::PictureMode> mode = pictureModeFromText(modeBox.text()))
        main.setPictureMode(*mode);

    // A value that is no colour leaves the colour the window is defined with.
    auto& picker = main.control<rt::ColorPicker>(QStringLiteral("颜色选择器1"));
    const QColor color = frameColorFromText(platform.iniRead(ini, SkinSection, FrameColorKey, QStringLiteral("0")));
    if (color.isValid())
        picker.setColor(color);
    paintFrameColor(main, picker.color());
}

}  // namespace skin
