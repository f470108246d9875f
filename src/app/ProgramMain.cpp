/*
 * Drives the program's life. The environment is prepared before the application object exists,
 * each subsystem registers its handlers in one context, and the bindings of all six windows are
 * checked before any window is made. The main window is then created, and its created event runs
 * start-up and login. The loop runs until that window is destroyed, under guards that turn ending
 * signals and a lost display into the usual end with its backup. Last, the global state is
 * released.
 */
#include "app/ProgramMain.h"

#include "accounts/handlers/LoginWindow.h"
#include "accounts/handlers/UserInfoWindow.h"
#include "app/AboutWindow.h"
#include "app/ChineseLocale.h"
#include "app/EndingSignals.h"
#include "app/LostDisplayBackup.h"
#include "app/Startup.h"
#include "app/TrayIcon.h"
#include "app/WebLinks.h"
#include "app/WebPanelHook.h"
#include "app/WindowChrome.h"
#include "diary/DiaryContext.h"
#include "editor/handlers/EditingCommands.h"
#include "editor/handlers/InsertedContent.h"
#include "editor/handlers/MoodWeatherHandlers.h"
#include "forms/Forms.h"
#include "layout/handlers/MainWindowLayout.h"
#include "listsort/handlers/HeaderClick.h"
#include "print/handlers/PrintWindow.h"
#include "runtime/Form.h"
#include "runtime/web/WebEngineSide.h"
#include "skin/handlers/SkinWindow.h"
#include "store/DiaryDatabase.h"
#include "store/handlers/DatabaseFileOperations.h"
#include "store/handlers/EntryChanges.h"
#include "store/handlers/EntryList.h"
#include "store/handlers/EntrySearch.h"

#include <QApplication>

#include <unistd.h>

namespace app {

void prepareProcess()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A backend already chosen in the environment stays; only an unset or empty variable gets
    // GStreamer.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // The editor and the web panel show only the program's own local pages:
    // one render process serves them all; the engine would keep another.
    const QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Flags already set are kept and the limit is appended, so a limit the user gave wins; trimmed
    // drops the leading space when the variable was empty.
    if (!engineFlags.contains("--renderer-process-limit"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (engineFlags + " --renderer-process-limit=1").trimmed());
    rt::deferSharedGlContext();
}

void registerAllHandlers(diary::DiaryContext& diary)
{
    registerStartupHandlers(diary);
    registerWindowChromeHandlers(diary);
    registerTrayHandlers(diary);
    layout::registerLayoutHandlers(diary);
    accounts::registerLoginHandlers(diary);
    accounts::registerUserInfoHandlers(diary);
    store::registerEntryListHandlers(diary);
    store::registerEntryChangeHandlers(diary);
    store::registerEntrySearchHandlers(diary);
    editor::registerMoodWeatherHandlers(diary);
    editor::registerEditingCommandHandlers(diary);
    print::registerPrintHandlers(diary);
    editor::registerInsertedContentHandlers(diary);
    store::registerDatabaseFileHandlers(diary);
    listsort::registerHeaderClickHandlers(diary);
    skin::registerSkinHandlers(diary);
    registerWebPanel(diary);
    registerWebLinkHandlers(diary);
    registerAboutHandlers(diary);
}

bool checkHandlerBindings(diary::DiaryContext& diary)
{
    QStringList unbound;
    // Each gap is recorded as window/handler, so one message names every missing handler across
    // all windows.
    for (const rt::WindowDef& window : {forms::mainWindow(), forms::loginWindow(), forms::printWindow(),
                                        forms::userInfoWindow(), forms::skinWindow(), forms::aboutWindow()})
        for (const QString& name : rt::unboundHandlers(window, diary.handlers))
            unbound << window.name + '/' + name;
    if (unbound.isEmpty())
        return true;
    rt::reportInternalError(diary.platform,
                            QStringLiteral("handlers nobody registered: %1").arg(unbound.join(QStringLiteral(", "))),
                            QStringLiteral("程序无法启动"));
    return false;
}

int programMain(rt::Platform& platform, const QString& programFolder, const HandlerRegistration& registerHandlers)
{
    useChineseLocale();
    diary::DiaryContext diary(platform, programFolder);
    diary::initGlobals(diary.globals);
    registerHandlers(diary);
    // Every window is checked now, not when it first opens: a login window
    // that cannot be built would leave the hidden main window running alone.
    if (!checkHandlerBindings(diary))
        return 1;
    {
        // The loop ends only through quit when the main window is destroyed, not when the last
        // visible window closes, since the main window may be hidden.
        QApplication::setQuitOnLastWindowClosed(false);
        const EndingSignals ending([&diary] { endAsTheSystemAsks(diary); });
        const LostDisplayBackup lostDisplay([&diary] { store::backUpDiary(diary.programFolder); });
        // The quit connection hangs on this local object, so it is dropped when the block ends and
        // a later destruction no longer calls quit.
        QObject guard;
        rt::Form* main = diary.createMainWindow(forms::mainWindow());
        QObject::connect(main, &rt::Form::windowDestroyed, &guard, [] { QCoreApplication::quit(); });
        // Start-up inside createMainWindow may already have destroyed the main window, since the
        // login can end it; then no loop runs.
        if (diary.mainWindowAlive())
            QApplication::exec();
        // A loop ended by anything else (a session manager's quit) still
        // ends through the main window's destruction, with its backup.
        if (diary.mainWindowAlive())
            main->destroyWindow();
    }
    // Reached after the block has destroyed both guards, which gives the signals and Qt's message
    // handler back.
    diary::releaseGlobals(diary.globals);
    return 0;
}

}  // namespace app
