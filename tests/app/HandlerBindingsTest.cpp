#include "DiaryHarness.h"
#include "ScriptedPlatform.h"

#include "app/ProgramMain.h"
#include "diary/DiaryContext.h"
#include "forms/LoginWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every name a window binds runs a registered handler: the start-up check
// passes quietly. With a handler missing it names it and refuses to start.
TEST(HandlerBindings, EveryBoundNameIsRegisteredAndAMissingOneStopsTheStart)
{
    ScriptedPlatform platform;
    QTemporaryDir folder;
    diary::DiaryContext diary(platform, folder.path());
    EXPECT_FALSE(app::checkHandlerBindings(diary));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.startsWith("程序内部错误：handlers nobody registered: "));
    EXPECT_TRUE(platform.messages[0].text.contains("MainWindow/onMainWindowCreated"));
    EXPECT_TRUE(platform.messages[0].text.contains("LoginWindow/"));
    EXPECT_TRUE(platform.messages[0].text.endsWith("，程序无法启动。"));
    EXPECT_EQ(platform.messages[0].icon, rt::MsgIcon::Stop);

    app::registerAllHandlers(diary);
    EXPECT_TRUE(app::checkHandlerBindings(diary)) << platform.messageTexts().last().toStdString();
    EXPECT_EQ(platform.messages.size(), 1);
}

// The program with one handler missing stops before its first window: exit
// code 1, the internal error said, and nothing written in its folder. (Were
// it to start, its login window's 退出 ends the run here.)
TEST(HandlerBindings, AProgramWithAMissingHandlerNeverStarts)
{
    DiaryHarness harness;
    bool loginShown = false;
    harness.whenLoginShows([&loginShown](rt::Form& login) {
        loginShown = true;
        login.fire(forms::login::ExitButton, rt::Event::Clicked);
    });
    const int exitCode = app::programMain(harness.platform, harness.folder(), [](diary::DiaryContext& diary) {
        app::registerAllHandlers(diary);
        diary.handlers.remove("onAboutLabelPressed");
    });
    EXPECT_EQ(exitCode, 1);
    EXPECT_FALSE(loginShown);
    EXPECT_EQ(harness.mainWindowShows(), 0);
    EXPECT_FALSE(QFile::exists(harness.file("rj.fdb")));
    ASSERT_EQ(harness.platform.messages.size(), 1);
    EXPECT_TRUE(harness.platform.messages[0].text.contains("MainWindow/onAboutLabelPressed"));
}

// A handler that fails (here it reaches for a control the window lacks) ends
// only its own event, with a stop box; a button's and a pop-up menu item's
// alike. The diary goes on and its other controls still work.
TEST(HandlerFailures, AreReportedAndTheProgramKeepsRunning)
{
    DiaryHarness harness;
    diary::DiaryContext& diary = harness.startAndLogIn();
    rt::Form& main = harness.main();
    const auto reachMissingControl = [&main] { main.control<QLineEdit>("标题框9"); };
    diary.handlers.add("onSaveButtonClicked", reachMissingControl);
    diary.handlers.add("onMoodHappyCommand", reachMissingControl);

    QTest::mouseClick(&main.control<QPushButton>("保存按钮"), Qt::LeftButton);
    harness.platform.menuChoices = {"高兴", "大哭"};
    main.fire("透明标签2", rt::Event::Pressed);
    const QString failure = "程序内部错误：no control 标题框9 in MainWindow，操作未完成。";
    ASSERT_EQ(harness.platform.messageTexts(), QStringList(2, failure));
    EXPECT_EQ(harness.platform.messages.last().icon, rt::MsgIcon::Stop);

    ASSERT_TRUE(diary.mainWindowAlive());
    const QByteArray moodBefore = main.control<rt::PictureBox>("图片框1").pictureBytes();
    main.fire("透明标签2", rt::Event::Pressed);
    EXPECT_NE(main.control<rt::PictureBox>("图片框1").pictureBytes(), moodBefore);
    QTest::mouseClick(&main.control<QPushButton>("刷新按钮"), Qt::LeftButton);
    EXPECT_EQ(main.control<rt::ReportList>("超级列表框1").rowCount(), 1);
    EXPECT_EQ(harness.platform.messages.size(), 2);
}

}  // namespace
