// The main road of a day with the diary, through the real program: start in
// an empty folder, log in, write, save, find, change and delete an entry, end.

#include "DiaryHarness.h"
#include "EditorDriver.h"
#include "QtPrinters.h"

#include "app/ProgramMain.h"
#include "editor/HtmlEditor.h"
#include "editor/MoodWeatherPictures.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/Toolbar.h"
#include "store/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Gives the test short steps on the main window, with the scripted platform answering any menu a
// step opens.
struct MainWindowUser {
    rt::Form& main;
    ScriptedPlatform& platform;

    void click(const QString& button) { QTest::mouseClick(&main.control<QPushButton>(button), Qt::LeftButton); }
    // Index counts toolbar buttons from 0.
    void toolbar(int index) { QTest::mouseClick(main.control<rt::Toolbar>("工具条1").button(index), Qt::LeftButton); }
    void pick(const QString& label, const QString& item)
    {
        // The choice is queued first, because firing Pressed on the label opens the menu that the
        // platform answers with it.
        platform.menuChoices.push_back(item);
        main.fire(label, rt::Event::Pressed);
    }
    QLineEdit& box(const QString& name) { return main.control<QLineEdit>(name); }
    editor::HtmlEditor& editor() { return main.control<editor::HtmlEditor>("网页编辑框1"); }
    rt::ReportList& list() { return main.control<rt::ReportList>("超级列表框1"); }
    QStringList titles()
    {
        QStringList titles;
        for (int row = 0; row < list().rowCount(); ++row)
            titles << list().cell(row, 1);
        return titles;
    }
    // indexOf gives -1 when the title is not listed.
    int rowOf(const QString& title) { return int(titles().indexOf(title)); }
    QStringList search(int category, const QString& text)
    {
        // The combo's index picks what the search looks at; 超级按钮7 runs it, and the titles are read
        // from the refreshed list.
        main.control<QComboBox>("组合框3").setCurrentIndex(category);
        box("查询编辑框").setText(text);
        click("超级按钮7");
        return titles();
    }
};

TEST(MainRoad, WriteSaveFindChangeDeleteAndEnd)
{
    DiaryHarness diary;
    bool walked = false;
    diary.whenLoginShows([](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
    diary.whenMainShows([&](rt::Form& main) {
        MainWindowUser user{main, diary.platform};

        // Write a new entry: title, a bold body, a date, a mood and the weather.
        user.click("超级按钮1");
        user.box("标题框").setText("秋游");
        main.control<rt::DatePicker>("日期框1").setDate(QDate(2010, 8, 22));
        // Activating, focusing and focusing the page's body in this order makes the typed keys
        // land in the body.
        user.editor().activateWindow();
        user.editor().setFocus();
        editor::test::runScript(user.editor(), "document.body.focus()");
        editor::test::typeKeys(user.editor(), "Autumn walk");
        ASSERT_TRUE(editor::test::waitForScript(user.editor(), "document.body.innerText.includes('Autumn walk')"));
        diary.platform.menuChoices.push_back("全选");
        // The right-click's menu is answered with 全选, so the typed text is selected before the
        // toolbar button.
        main.fire("网页编辑框1", rt::Event::RightButtonPressed);
        // The ninth button (index 8) must make the selection bold, as the later check for
        // <B>Autumn walk</B> requires.
        user.toolbar(8);
        user.pick("透明标签2", "高兴");
        user.pick("透明标签3", "雨");
        DiaryHarness::moveMouseOverEditor(main);
        user.click("保存按钮");
        // Exactly one message so far: the save's own.
        ASSERT_EQ(diary.platform.messageTexts(), QStringList{"日记保存成功"});

        // The list shows it after the save's refresh and after 刷新.
        user.click("刷新按钮");
        const int row = user.rowOf("秋游");
        ASSERT_GE(row, 0);
        // 544 is the value the list keeps for this row.
        EXPECT_EQ(user.list().itemValue(row), 544);
        // The date column has no leading zeros.
        EXPECT_EQ(user.list().cell(row, 2), "2010-8-22");

        // Load it: the form holds what was saved.
        user.list().selectRow(row);
        EXPECT_EQ(user.box("标题框").text(), "秋游");
        EXPECT_TRUE(user.editor().documentHtml().value().contains("<B>Autumn walk</B>"));
        // The 高兴 pick must come back as picture 4 of the mood set, and 雨 below as picture 3 of the
        // weather set.
        EXPECT_EQ(main.control<rt::PictureBox>("图片框1").pictureBytes(),
                  editor::pictureBytes(editor::MoodPictureSet[4]));
        EXPECT_EQ(main.control<rt::PictureBox>("图片框2").pictureBytes(),
                  editor::pictureBytes(editor::WeatherPictureSet[3]));
        // Loading an entry leaves the editor in browse mode.
        EXPECT_TRUE(user.editor().browseMode());

        // Modify it.
        user.box("标题框").setText("秋游（改）");
        user.click("修改按钮");
        EXPECT_EQ(diary.platform.messageTexts().last(), "修改成功");

        // Find it by title, date text, content and calendar date.
        EXPECT_EQ(user.search(1, "秋游"), QStringList{"秋游（改）"});
        EXPECT_EQ(user.search(2, "2010-8-22"), QStringList{"秋游（改）"});
        EXPECT_EQ(user.search(3, "Autumn"), QStringList{"秋游（改）"});
        // Setting the calendar date filters the list alone, with no button click.
        main.control<rt::DatePicker>("日期框2").setDate(QDate(2010, 8, 22));
        EXPECT_EQ(user.titles(), QStringList{"秋游（改）"});

        // Delete it.
        user.list().selectRow(0);
        // The deletion's message box is answered with Ok.
        diary.platform.messageAnswers = {rt::MsgResult::Ok};
        user.click("超级按钮3");
        EXPECT_EQ(user.titles(), QStringList{"砚舟日记帮助"});
        walked = true;
        // Closing the main window ends programMain.
        main.close();
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    // An ASSERT inside the lambda returns only from the lambda, so walked shows whether the whole
    // road was gone.
    EXPECT_TRUE(walked);

    store::Database db;
    // Reads the file after the program has ended, so the delete must have reached the database and
    // not only the list.
    ASSERT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
    const int rows = db.query("select 编号 from rj");
    QList<qint64> ids;
    for (; !db.atEnd(rows); db.nextRow(rows))
        ids << db.field(rows, "编号").toLongLong();
    // Only the row with 编号 539 is left.
    EXPECT_EQ(ids, QList<qint64>{539});
}

}  // namespace
