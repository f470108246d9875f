#include "app/Startup.h"

#include "accounts/handlers/LoginWindow.h"
#include "app/TrayIcon.h"
#include "app/WebEngineStart.h"
#include "diary/DiaryContext.h"
#include "layout/handlers/MainWindowLayout.h"
#include "forms/MainWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/NonVisual.h"
#include "skin/handlers/StartupSkin.h"
#include "store/DiaryDatabase.h"
#include "store/handlers/EntryList.h"

namespace app {

namespace {

void onMainWindowCreated(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    // 1. Never shown before the login.
    main.hide();
    // 2. The anchored controls, measured where the definition places them.
    layout::registerMainWindowAnchors(diary);
    // 3, 4. The diary file, written from the template when missing, and the
    // main window's connection; a failed open shows up in later queries.
    // Before them, what a killed copy of the program left goes, and the
    // diary and its backup become their owner's alone.
    store::tidyProgramFolder(diary.programFolder);
    store::ensureDatabaseFile(diary.platform, diary.programFolder);
    store::openDiaryDatabase(diary.database(main), diary.programFolder);
    // 5. The skin from Skin.ini, written first when missing.
    skin::applyStartupSkin(diary);
    // 6. The login window; it returns once it has been destroyed. The web
    // engine is built while the password is typed, not before the window shows.
    accounts::runLoginWindow(diary, [&main](rt::Form& login) { startWebEnginesAfterFirstPaint(login, main); });
    if (!diary.mainWindowAlive())
        return;
    // 7, 8. The entry form's default pictures and date text.
    store::setStartupEntryDefaults(diary);
    // 9. Music and Flash files are looked for beside the program first.
    main.control<rt::FileDialogObject>(forms::main::MusicDialog).startFolder = diary.programFolder;
    main.control<rt::FileDialogObject>(forms::main::FlashDialog).startFolder = diary.programFolder;
    // 10. The tray icon.
    showTrayIcon(main);
}

}  // namespace

void registerStartupHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onMainWindowCreated", [&diary] { onMainWindowCreated(diary); });
}

}  // namespace app
