// Every record set belongs to the event that opened it: once a handler has
// run, no set of the window's connection is open and no word of the global
// state names one. Only the login's set lives on, as long as its window.

#include "EntryFixture.h"

#include "diary/DiaryContext.h"

#include <functional>

namespace {

TEST(RecordSetLifetime, TheLoginKeepsItsSetUntilItsWindowIsDestroyed)
{
    DiaryHarness diary;
    int openAtLogin = 0;
    int wordAtLogin = store::Database::NoRecordSet;
    diary.whenLoginShows([&](rt::Form& login) {
        openAtLogin = diary.context().database(login).openRecordSets();
        wordAtLogin = diary.context().globals.loginRecordSet;
        // A wrong password first: the next attempt still checks the users.
        DiaryHarness::typePasswordAndEnter(login, "9");
        login.control<QLineEdit>("密码框").clear();
        DiaryHarness::typePasswordAndEnter(login, "8");
    });
    diary::DiaryContext& context = diary.startAndLogIn();
    EXPECT_EQ(openAtLogin, 1);
    EXPECT_NE(wordAtLogin, store::Database::NoRecordSet);
    EXPECT_EQ(diary.platform.messageTexts(), QStringList{"密码错误，请重新输入"});
    EXPECT_EQ(context.globals.loginRecordSet, store::Database::NoRecordSet);
    EXPECT_EQ(context.database(diary.main()).openRecordSets(), 0);
}

class RecordSetsOfTheMainWindow : public EntryFixture {
protected:
    // Runs each step and checks that it left no set open behind it.
    void runEach(const QList<std::pair<const char*, std::function<void()>>>& steps)
    {
        diary::DiaryContext& context = diary.context();
        for (const auto& [name, step] : steps) {
            step();
            EXPECT_EQ(context.database(main()).openRecordSets(), 0) << name;
            EXPECT_EQ(context.globals.entryRecordSet, store::Database::NoRecordSet) << name;
        }
    }
};

TEST_F(RecordSetsOfTheMainWindow, NoneOutlivesTheHandlerThatOpenedIt)
{
    runEach({
        {"refresh", [this] { click("刷新按钮"); }},
        {"load an entry", [this] { chooseRow(0); }},
        {"save a new entry",
         [this] {
             writeEntry("晴", "<P>a walk</P>");
             click("保存按钮");
         }},
        {"modify it",
         [this] {
             chooseRow(1);
             writeEntry("晴天", "<P>a long walk</P>");
             click("修改按钮");
         }},
        {"search titles",
         [this] {
             main().control<QComboBox>("组合框3").setCurrentIndex(1);
             box("查询编辑框").setText("晴");
             click("超级按钮7");
             // Not closed before the list was filled from it, either.
             EXPECT_EQ(listedTitles(), QStringList{"晴天"});
         }},
        {"search a date",
         [this] {
             main().control<rt::DatePicker>("日期框2").setDate(QDate(2009, 1, 24));
             EXPECT_EQ(listedTitles(), QStringList{"砚舟日记帮助"});
         }},
        {"load a deleted entry",
         [this] {
             click("刷新按钮");
             store::Database other;
             ASSERT_TRUE(other.open(diary.file("rj.fdb"), "admin", {}));
             ASSERT_TRUE(other.execute("delete from rj where 编号=?", {list().itemValue(1)}));
             chooseRow(1);
         }},
    });
    EXPECT_EQ(listedTitles(), QStringList({"砚舟日记帮助", "晴天"}));
}

TEST_F(RecordSetsOfTheMainWindow, NoneOutlivesTheUserInformationWindowsHandlers)
{
    bool ran = false;
    diary.whenWindowShows("UserInfoWindow", [&](rt::Form& window) {
        ran = true;
        diary::DiaryContext& context = diary.context();
        const auto check = [&](const char* step) {
            EXPECT_EQ(context.database(window).openRecordSets(), 0) << step;
            EXPECT_EQ(context.globals.userRecordSet, store::Database::NoRecordSet) << step;
        };
        check("created");
        QTest::mouseClick(&window.control<QPushButton>("按钮1"), Qt::LeftButton);
        check("reload");
        window.control<rt::ReportList>("超级列表框2").selectRow(0);
        check("select");
        window.destroyWindow();
    });
    main().fire("透明标签5", rt::Event::Pressed);
    EXPECT_TRUE(ran);
}

}  // namespace
