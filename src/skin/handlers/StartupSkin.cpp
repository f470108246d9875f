#include "skin/handlers/StartupSkin.h"

#include "diary/DiaryContext.h"
#include "forms/MainWindowControls.h"
#include "runtime/Form.h"
#include "skin/SkinSettings.h"
#include "skin/SkinTargets.h"

namespace skin {

void applyStartupSkin(diary::DiaryContext& diary)
{
    rt::Platform& platform = diary.platform;
    rt::Form& main = *diary.mainWindow();
    const forms::MainWindowControls controls(main);
    const QString ini = skinIniPath(diary.programFolder);

    // An existing file is never rewritten, whatever it holds.
    if (!platform.fileExists(ini))
        platform.writeFileWhole(ini, defaultSkinIni());

    // The keys are read in the order 2, 3, 1.
    main.setBackgroundPictureBytes(readPictureFile(platform, platform.iniRead(ini, SkinSection, PictureKey, {})));
    if (main.backgroundPictureBytes().isEmpty())
        main.setBackgroundPictureBytes(defaultBackgroundPicture());

    controls.pictureModeText.setText(platform.iniRead(ini, SkinSection, PictureModeKey, QStringLiteral("0")));
    if (const std::optional<rt::PictureMode> mode = pictureModeFromText(controls.pictureModeText.text()))
        main.setPictureMode(*mode);

    // A value that is no colour leaves the colour the window is defined with.
    const QColor color = frameColorFromText(platform.iniRead(ini, SkinSection, FrameColorKey, QStringLiteral("0")));
    if (color.isValid())
        controls.framePicker.setColor(color);
    paintFrameColor(main, controls.framePicker.color());
}

}  // namespace skin
