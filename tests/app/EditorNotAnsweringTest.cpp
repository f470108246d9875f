// An editor page that does not answer: its render process killed, or a
// script of its own that never ends. Saving and modifying then store
// nothing, say so and keep the form; a killed page comes back with the last
// document the editor knew.

#include "PrintWindowFixture.h"

#include <QTest>
#include <QWebEnginePage>

#include <csignal>

namespace {

const QString PageReloaded = QStringLiteral(
    "编辑器出了故障，已重新载入。编辑框里是故障前最后读到的内容，之后的改动可能没有保留下来，请检查后再保存。");

class EditorNotAnswering : public PrintWindowFixture {
protected:
    // The help entry, loaded and read once, with a title changed since.
    void chooseHelpEntryAndRetitle()
    {
        click("刷新按钮");
        chooseRow(0);
        ASSERT_TRUE(editor().documentHtml().value().contains("插入图片"));
        box("标题框").setText("改过的标题");
    }

    void killRenderProcess()
    {
        const qint64 pid = editor().page()->renderProcessPid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    }

    // A script of the editor's own that never ends, in the page's next task.
    void hangPage()
    {
        editor::test::runScript(editor(), "(() => { const next = new MessageChannel();"
                                          "  next.port1.onmessage = () => { for (;;) {} };"
                                          "  next.port2.postMessage(null); })()");
    }

    qint64 storedRows()
    {
        store::Database db;
        EXPECT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        const int rows = db.query("select count(*) as n from rj");
        const qint64 count = db.field(rows, "n").toLongLong();
        db.close(rows);
        return count;
    }

    // 保存 of a new entry and 修改 of the loaded one, each failing: no row
    // changes, the user is told, the form keeps what was typed.
    void expectSaveAndModifyRefused()
    {
        const QVariantMap helpEntry = storedEntry(539);
        const qint64 rows = storedRows();

        click("修改按钮");
        EXPECT_TRUE(platform().messageTexts().contains("编辑器没有响应，日记未修改。")) << platform().messageTexts().join('|').toStdString();
        EXPECT_EQ(storedEntry(539), helpEntry);
        EXPECT_EQ(box("标题框").text(), "改过的标题");

        click("保存按钮");
        EXPECT_TRUE(platform().messageTexts().contains("编辑器没有响应，日记未保存。")) << platform().messageTexts().join('|').toStdString();
        EXPECT_EQ(storedRows(), rows);
        EXPECT_EQ(box("标题框").text(), "改过的标题");
        EXPECT_FALSE(platform().messageTexts().contains("日记保存成功"));
        EXPECT_FALSE(platform().messageTexts().contains("修改成功"));
    }
};

TEST_F(EditorNotAnswering, AKilledRenderProcessSavesNothingAndTheEditorComesBackWithTheLastDocument)
{
    chooseHelpEntryAndRetitle();
    killRenderProcess();
    expectSaveAndModifyRefused();

    // A new page shows the last document the editor read, and the user is told once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform().messageTexts().contains(PageReloaded); }, 30'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().isReady(); }, 30'000));
    EXPECT_TRUE(editor().documentHtml().value().contains("插入图片"));
    EXPECT_EQ(platform().messageTexts().count(PageReloaded), 1);

    // It works again: the modify goes through.
    click("修改按钮");
    EXPECT_EQ(platform().messageTexts().last(), "修改成功");
    EXPECT_EQ(storedEntry(539).value("标题"), "改过的标题");
}

TEST_F(EditorNotAnswering, AProcessDeadBeforeTheCallIsNoticedWithoutWaiting)
{
    chooseHelpEntryAndRetitle();
    const QVariantMap helpEntry = storedEntry(539);
    killRenderProcess();
    // The end of the process reaches the program first; the page is not yet reloaded.
    bool ended = false;
    QObject::connect(editor().page(), &QWebEnginePage::renderProcessTerminated, [&] { ended = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10'000));
    EXPECT_FALSE(editor().documentHtml());
    EXPECT_EQ(storedEntry(539), helpEntry);
}

TEST_F(EditorNotAnswering, APageThatNeverAnswersSavesNothing)
{
    chooseHelpEntryAndRetitle();
    hangPage();
    expectSaveAndModifyRefused();
    EXPECT_FALSE(platform().messageTexts().contains(PageReloaded));
}

TEST_F(EditorNotAnswering, PrintAndExportOfAPageThatDoesNotAnswerTellTheUser)
{
    platform().printers = {"PDF"};
    chooseHelpEntryAndRetitle();
    killRenderProcess();

    const QString exported = diary.file("日记.doc");
    platform().saveFileAnswers.push_back(exported);
    toolbar(21);
    EXPECT_TRUE(platform().messageTexts().contains("编辑器没有响应，日记没有导出。"));
    EXPECT_FALSE(QFile::exists(exported));

    // Again once the page is back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform().messageTexts().contains(PageReloaded); }, 30'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().isReady(); }, 30'000));
    killRenderProcess();
    withPrintWindow([](rt::Form& window) {
        choosePrinter(window, "PDF");
        startPrinting(window);
    });
    EXPECT_TRUE(platform().messageTexts().contains("编辑器没有响应，日记没有打印。"));
    EXPECT_TRUE(platform().printed.isEmpty());
}

}  // namespace
