#include "DiaryHarness.h"
#include "UnusableDiaries.h"

#include "accounts/PasswordDigest.h"
#include "accounts/handlers/LoginWindow.h"
#include "app/ProgramMain.h"
#include "editor/HtmlEditor.h"
#include "forms/Forms.h"
#include "forms/LoginWindowView.h"
#include "forms/MainWindowControls.h"
#include "runtime/Form.h"
#include "runtime/controls/NonVisual.h"
#include "runtime/core/WholeFile.h"
#include "store/Database.h"
#include "store/DiaryDatabase.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const QString WrongPassword = QStringLiteral("密码错误，请重新输入");

// The whole program run through programMain: what the login window shows,
// what the main window looks like after the right password, and the exit code.
TEST(Startup, FirstStartWritesTheDiaryAndTheRightPasswordShowsTheMainWindow)
{
    DiaryHarness diary;
    bool fileBeforeLogin = false;
    bool mainHiddenDuringLogin = false;
    QString userName;
    QString trayTip;
    QStringList startFolders;
    QString panelCaption;
    QSize mainSize;  // stays empty unless the start-up got as far as the tray icon
    bool frameless = false;
    diary.whenLoginShows([&](rt::Form& login) {
        fileBeforeLogin = QFileInfo::exists(diary.file("rj.fdb"));
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "MainWindow")
                mainHiddenDuringLogin = !widget->isVisible();
        userName = login.control<QLineEdit>("用户名框").text();
        DiaryHarness::typePasswordAndEnter(login, "8");
    });
    diary.whenMainShows([&](rt::Form& main) {
        mainSize = main.size();
        frameless = main.windowFlags().testFlag(Qt::FramelessWindowHint);
        panelCaption = main.control<QLabel>("透明标签8").text();
        trayTip = main.findChild<QSystemTrayIcon*>()->toolTip();
        for (const char* dialog : {"通用对话框1", "通用对话框3"})
            startFolders << main.control<rt::FileDialogObject>(dialog).startFolder;
        EXPECT_EQ(main.findChild<QMenuBar*>(), nullptr);
        main.close();  // the system's close command, Alt+F4
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_TRUE(fileBeforeLogin);
    EXPECT_TRUE(mainHiddenDuringLogin);
    EXPECT_EQ(trayTip, "砚舟日记本");
    EXPECT_EQ(startFolders, QStringList(2, diary.folder()));
    EXPECT_EQ(userName, "砚舟");
    EXPECT_EQ(panelCaption, "砚舟日记本");
    EXPECT_EQ(mainSize, QSize(980, 688));
    EXPECT_TRUE(frameless);
    EXPECT_TRUE(diary.platform.messages.isEmpty());
}

TEST(LoginWindow, ShowsAStarForEveryTypedCharacterAndTheHintInItsFourteenPixelKaiFont)
{
    DiaryHarness diary;
    QString shown;
    int hintPixels = 0;
    QString hintFamily;
    int hintRoom = -1;
    diary.whenLoginShows([&](rt::Form& login) {
        QLineEdit& password = login.control<QLineEdit>("密码框");
        QTest::keyClicks(&password, "8ab");
        shown = password.displayText();
        const QLabel& hint = login.control<QLabel>("透明标签5");
        hintPixels = hint.font().pixelSize();
        // A Kai face, as the window was drawn with, and its line clear of the bottom strip.
        hintFamily = QFontInfo(hint.font()).family();
        hintRoom = login.control<QLabel>("标签2").y() - (hint.y() + QFontMetrics(hint.font()).height());
        password.clear();
        DiaryHarness::typePasswordAndEnter(login, "8");
    });
    diary.whenMainShows([&](rt::Form& main) { main.close(); });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_EQ(shown, "***");
    EXPECT_EQ(hintPixels, 14);
    EXPECT_EQ(hintFamily, "AR PL UKai CN");
    EXPECT_GE(hintRoom, 0);
}

rt::Form* mainWindowWhileHidden()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<rt::Form*>(top); main && main->objectName() == "MainWindow")
            return main;
    return nullptr;
}

// Watches every paint of the login window: the web engine may start only
// after the first one.
class LoginPaintWatch : public QObject {
public:
    bool painted = false;
    bool engineStartedBeforePaint = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!painted && event->type() == QEvent::Paint && widget && widget->window()->objectName() == "LoginWindow") {
            painted = true;
            engineStartedBeforePaint = mainWindowWhileHidden()->control<editor::HtmlEditor>("网页编辑框1").engineStarted();
        }
        return false;
    }
};

TEST(Startup, TheLoginWindowShowsBeforeTheWebEngineWhichStartsWhileThePasswordIsTyped)
{
    DiaryHarness diary;
    LoginPaintWatch watch;
    qApp->installEventFilter(&watch);
    bool readyBeforeLogin = false;
    bool sharedProfile = false;
    bool editorReadyWhenShown = false;
    diary.whenLoginShows([&](rt::Form& login) {
        auto& editor = mainWindowWhileHidden()->control<editor::HtmlEditor>("网页编辑框1");
        readyBeforeLogin = QTest::qWaitFor([&] { return editor.isReady(); }, 30'000);
        DiaryHarness::typePasswordAndEnter(login, "8");
    });
    diary.whenMainShows([&](rt::Form& main) {
        auto& editor = main.control<editor::HtmlEditor>("网页编辑框1");
        auto& panel = main.control<QWebEngineView>("超文本浏览框1");
        editorReadyWhenShown = editor.isReady();
        sharedProfile = panel.page() && panel.page()->profile() == editor.page()->profile();
        main.close();
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.painted);
    EXPECT_FALSE(watch.engineStartedBeforePaint);
    EXPECT_TRUE(readyBeforeLogin) << "the engine starts without a call into the editor";
    EXPECT_TRUE(editorReadyWhenShown);
    EXPECT_TRUE(sharedProfile);
}

TEST(Startup, WrongOrEmptyPasswordsKeepTheLoginOpenUntilTheRightOne)
{
    DiaryHarness diary;
    QStringList boxAfterFailure;
    bool mainShown = false;
    diary.whenLoginShows([&](rt::Form& login) {
        QLineEdit& password = login.control<QLineEdit>("密码框");
        DiaryHarness::typePasswordAndEnter(login, "9");
        boxAfterFailure << password.text();
        QTest::mouseClick(&login.control<QPushButton>("超级按钮1"), Qt::LeftButton);  // empty
        boxAfterFailure << password.text();
        DiaryHarness::typePasswordAndEnter(login, "8 ");  // a trailing blank counts
        // With the user name emptied even the right password fails.
        login.control<QLineEdit>("用户名框").clear();
        DiaryHarness::typePasswordAndEnter(login, "8");
        login.control<QLineEdit>("用户名框").setText("anyone");
        DiaryHarness::typePasswordAndEnter(login, "8");
    });
    diary.whenMainShows([&](rt::Form& main) {
        mainShown = true;
        main.close();
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_EQ(diary.platform.messageTexts(), QStringList(4, WrongPassword));
    for (const rt::MessageBoxRequest& message : diary.platform.messages)
        EXPECT_EQ(message.icon, rt::MsgIcon::None);
    EXPECT_EQ(boxAfterFailure, (QStringList{"", ""}));
    EXPECT_TRUE(mainShown);
}

// The right password alone is no login: with the user name emptied it gets
// the password message, and the window stays for the next attempt.
TEST(LoginWindow, AnEmptyUserNameRefusesEvenTheRightPassword)
{
    DiaryHarness diary;
    bool stayedOpen = false;
    QString passwordAfterRefusal = "unread";
    diary.whenLoginShows([&](rt::Form& login) {
        login.control<QLineEdit>("用户名框").clear();
        DiaryHarness::typePasswordAndEnter(login, "8");
        stayedOpen = !login.isDestroyed();
        passwordAfterRefusal = login.control<QLineEdit>("密码框").text();
        QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);  // 退出
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(passwordAfterRefusal, "");
    EXPECT_EQ(diary.platform.messageTexts(), QStringList{WrongPassword});
    EXPECT_EQ(diary.mainWindowShows(), 0);
}

TEST(Startup, CloseCommandAndEscapeLeaveTheLoginOpenAndExitEndsWithCodeZero)
{
    DiaryHarness diary;
    bool stillOpen = false;
    bool startupFinished = false;
    diary.whenLoginShows([&](rt::Form& login) {
        login.close();  // Alt+F4
        QTest::keyClick(&login, Qt::Key_Escape);
        QTest::keyClick(&login.control<QLineEdit>("密码框"), Qt::Key_Escape);
        stillOpen = login.isVisible() && !login.isDestroyed();
        // 退出 ends the program even with the right password typed.
        QTest::keyClicks(&login.control<QLineEdit>("密码框"), "8");
        QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
    });
    diary.whenMainShows([&](rt::Form& main) {
        startupFinished = true;
        main.close();
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(diary.platform.messages.isEmpty());
    // The right digest shows the main window as the login closes; 退出
    // destroys it at once, and the start-up goes no further.
    EXPECT_EQ(diary.mainWindowShows(), 1);
    EXPECT_FALSE(startupFinished);
}

TEST(Startup, ExitWithoutTypingNeverShowsTheMainWindow)
{
    DiaryHarness diary;
    diary.whenLoginShows([&](rt::Form& login) {
        QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_EQ(diary.mainWindowShows(), 0);
}

// Whatever stands as rj.fdb and is no diary gets the same stop box naming
// the file, and stays as it was: never replaced by the template, only made
// its owner's alone.
TEST(Startup, AnUnreadableDiaryFileIsNamedAndLeftAlone)
{
    const struct {
        const char* what;
        std::function<void(const QString& path)> make;
    } cases[] = {
        {"bytes of no database",
         [](const QString& path) { ASSERT_TRUE(rt::writeFileWhole(path, "this is not a diary database")); }},
        {"another program's SQLite database",
         [](const QString& path) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "create table notes (id integer primary key, text)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
        {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); }},
        {"a diary without the column 天气",
         [](const QString& path) {
             ASSERT_TRUE(rt::writeFileWhole(path, store::databaseTemplate()));
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "alter table rj drop column 天气", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DiaryHarness diary;
        const QString path = diary.file("rj.fdb");
        c.make(path);
        struct stat before {};
        ASSERT_EQ(lstat(path.toLocal8Bit().constData(), &before), 0);
        const std::optional<QByteArray> bytes = S_ISREG(before.st_mode) ? rt::readWholeFile(path) : std::nullopt;
        QString userName = "unset";
        diary.whenLoginShows([&](rt::Form& login) {
            userName = login.control<QLineEdit>("用户名框").text();
            QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
        });
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        const QList<rt::MessageBoxRequest>& shown = diary.platform.messages;
        EXPECT_EQ(shown.size(), 1);
        EXPECT_TRUE(!shown.isEmpty() && shown[0].text.contains("rj.fdb") && shown[0].icon == rt::MsgIcon::Stop);
        EXPECT_EQ(userName, "");
        struct stat after {};
        ASSERT_EQ(lstat(path.toLocal8Bit().constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        // Only what others could read of it is taken away.
        EXPECT_EQ(after.st_mode, before.st_mode & ~mode_t(077));
        if (bytes) {
            EXPECT_EQ(rt::readWholeFile(path), bytes);
        }
    }
}

// When no password can let anyone in, or the diary is one the program
// would lose entries in, the login says why, at once and at every try,
// instead of calling the password wrong.
TEST(LoginWindow, ADiaryThatCannotBeUsedIsNamedAtEveryTry)
{
    std::vector<UnusableDiary> cases = unusableDiaries();
    cases.push_back({"no 用户 table", {"drop table 用户"}, "缺少表“用户”"});
    for (const UnusableDiary& c : cases) {
        SCOPED_TRACE(c.what);
        DiaryHarness diary;
        ASSERT_TRUE(rt::writeFileWhole(diary.file("rj.fdb"), store::databaseTemplate()));
        ASSERT_TRUE(changeDatabase(diary.file("rj.fdb"), c.statements));
        diary.whenLoginShows([&](rt::Form& login) {
            login.control<QLineEdit>("用户名框").setText("砚舟");
            DiaryHarness::typePasswordAndEnter(login, "8");
            DiaryHarness::typePasswordAndEnter(login, "");
            EXPECT_EQ(login.control<QLineEdit>("密码框").text(), "");
            QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
        });
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_EQ(diary.mainWindowShows(), 0);
        ASSERT_EQ(diary.platform.messages.size(), 3);
        for (const rt::MessageBoxRequest& message : diary.platform.messages) {
            EXPECT_TRUE(message.text.startsWith("无法打开日记文件：") && message.text.contains(diary.file("rj.fdb")) &&
                        message.text.contains(c.named))
                << message.text.toStdString();
            EXPECT_EQ(message.icon, rt::MsgIcon::Stop);
        }
    }
}

TEST(LoginWindow, WritesAMissingDiaryFileItself)
{
    DiaryHarness diary;
    diary::DiaryContext context(diary.platform, diary.folder());
    diary::initGlobals(context.globals);
    app::registerAllHandlers(context);
    rt::Form* login = context.createWindow(forms::loginWindow());
    EXPECT_TRUE(QFileInfo::exists(diary.file("rj.fdb")));
    EXPECT_EQ(forms::LoginWindowView(*login).storedDigest.text(), accounts::digestPassword("8"));
    login->destroyWindow();
}

// The login gate: a main window shown to someone whose typed digest differs
// from the stored one is destroyed.
TEST(LoginGate, DestroysTheMainWindowWhenTheTypedDigestDiffers)
{
    DiaryHarness diary;
    bool destroyedAfterTamper = false;
    diary.whenLoginShows([&](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
    diary.whenMainShows([&](rt::Form& main) {
        main.hide();
        forms::MainWindowControls(main).storedDigest.setText(accounts::digestPassword("other"));
        main.show();
        destroyedAfterTamper = main.isDestroyed();
        if (!destroyedAfterTamper)
            main.close();
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_TRUE(destroyedAfterTamper);
}

}  // namespace
