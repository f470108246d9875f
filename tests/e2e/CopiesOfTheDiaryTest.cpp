// A diary carried over through its copies, through the real program and its
// message loop: export one day, go on writing, import the export the next
// day, and find the diary as it was at the export after the restart.

#include "DiaryHarness.h"
#include "UnusableDiaries.h"

#include "app/ProgramMain.h"
#include "editor/HtmlEditor.h"
#include "runtime/Form.h"
#include "runtime/controls/ReportList.h"
#include "runtime/core/WholeFile.h"
#include "store/DiaryDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CopiesOfTheDiary : public ::testing::Test {
protected:
    // One run of the program: log in, act on the main window, and end.
    void run(const std::function<void(rt::Form& main)>& act)
    {
        bool acted = false;
        diary.whenLoginShows([](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
        diary.whenMainShows([&](rt::Form& main) {
            act(main);
            acted = true;
            if (!main.isDestroyed())
                main.close();
        });
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_TRUE(acted);
    }
    void click(rt::Form& main, const QString& button)
    {
        QTest::mouseClick(&main.control<QPushButton>(button), Qt::LeftButton);
    }
    void save(rt::Form& main, const QString& title)
    {
        main.control<QLineEdit>("标题框").setText(title);
        main.control<editor::HtmlEditor>("网页编辑框1").setDocumentHtml("<P>" + title + "</P>");
        click(main, "保存按钮");
    }
    void trayMenu(rt::Form& main, const QString& item)
    {
        diary.platform.menuChoices.push_back(item);
        main.popupMenu(diary.platform, "砚舟日记设置");
    }
    QStringList titles(rt::Form& main)
    {
        click(main, "刷新按钮");
        const auto& list = main.control<rt::ReportList>("超级列表框1");
        QStringList titles;
        for (int row = 0; row < list.rowCount(); ++row)
            titles << list.cell(row, 1);
        return titles;
    }

    DiaryHarness diary;
    QTemporaryDir usb;  // where the user keeps the export
};

TEST_F(CopiesOfTheDiary, ARestartAfterAnImportShowsTheImportedEntries)
{
    const QString exported = usb.filePath("diary.fdb");
    run([&](rt::Form& main) {
        save(main, "导出那天");
        diary.platform.saveFileAnswers = {exported};
        trayMenu(main, "导出数据(备份)");
    });
    run([&](rt::Form& main) {
        save(main, "后来写的");
        EXPECT_EQ(titles(main), (QStringList{"砚舟日记帮助", "导出那天", "后来写的"}));
        diary.platform.openFileAnswers = {exported};
        trayMenu(main, "导入数据(恢复)");
        EXPECT_TRUE(main.isDestroyed());  // the import ends the program
    });
    QStringList afterRestart;
    run([&](rt::Form& main) { afterRestart = titles(main); });
    EXPECT_EQ(afterRestart, (QStringList{"砚舟日记帮助", "导出那天"}));
    EXPECT_EQ(diary.platform.messageTexts(),
              (QStringList{"日记保存成功", "数据导出成功!", "日记保存成功", "数据导入成功!重新启动日记生效！"}));
}

// A diary whose trigger deletes every other entry at each save is refused
// at the import, so the next save, the end and the next start keep every
// entry, in rj.fdb and in rj.bak.
TEST_F(CopiesOfTheDiary, AnImportedTriggerNeverReachesTheDiary)
{
    const QString wipe = usb.filePath("wipe.fdb");
    ASSERT_TRUE(rt::writeFileWhole(wipe, store::databaseTemplate()));
    ASSERT_TRUE(changeDatabase(wipe, unusableDiaries().front().statements));
    const QStringList kept{"砚舟日记帮助", "第一天", "第二天"};
    run([&](rt::Form& main) {
        save(main, "第一天");
        diary.platform.openFileAnswers = {wipe};
        trayMenu(main, "导入数据(恢复)");
        EXPECT_FALSE(main.isDestroyed());
        save(main, "第二天");
        EXPECT_EQ(titles(main), kept);
    });
    QStringList afterRestart;
    run([&](rt::Form& main) { afterRestart = titles(main); });
    EXPECT_EQ(afterRestart, kept);
    const QStringList shown = diary.platform.messageTexts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].contains("触发器“wipe”")) << shown[1].toStdString();
    EXPECT_EQ(shown[2], "日记保存成功");
    store::Database backup;
    ASSERT_TRUE(backup.open(store::diaryBackupPath(diary.folder()), "admin", {}));
    const int rows = backup.query("select count(*) as entries from rj");
    EXPECT_EQ(backup.field(rows, "entries").toInt(), kept.size());
}

}  // namespace
