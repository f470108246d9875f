#pragma once

// The diary with the help entry loaded and its title changed, and the ways
// its editor page can fail under the real handlers: a render process killed
// or stopped, a script that never ends.

#include "PrintWindowFixture.h"

#include <QTest>
#include <QWebEnginePage>

#include <csignal>

inline const QString PageReloaded = QStringLiteral(
    "编辑器出了故障，已重新载入。编辑框里是故障前最后读到的内容，之后的改动可能没有保留下来，请检查后再保存。");
inline const QString ModifyNotAnswered = QStringLiteral("编辑器没有响应，日记未修改。");
inline const QString SaveNotAnswered = QStringLiteral("编辑器没有响应，日记未保存。");

// The help entry's number in the template.
constexpr qint64 HelpEntry = 539;

class EditorFaults : public PrintWindowFixture {
protected:
    // The help entry, loaded and read once, with a title changed since.
    void chooseHelpEntryAndRetitle()
    {
        click("刷新按钮");
        chooseRow(0);
        ASSERT_TRUE(editor().documentHtml().value().contains("插入图片"));
        box("标题框").setText("改过的标题");
    }

    QWebEnginePage& page() { return *editor().page(); }

    void signalRenderProcess(int signal)
    {
        const qint64 pid = page().renderProcessPid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid_t(pid), signal), 0);
    }
    void killRenderProcess() { signalRenderProcess(SIGKILL); }

    // A script of the editor's own that never ends, in the page's next task.
    void hangPage()
    {
        editor::test::runScript(editor(), "(() => { const next = new MessageChannel();"
                                          "  next.port1.onmessage = () => { for (;;) {} };"
                                          "  next.port2.postMessage(null); })()");
    }

    // The new page after a fault: the user has been told, and it is ready.
    void waitForReloadedPage()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return platform().messageTexts().contains(PageReloaded); }, 60'000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor().isReady(); }, 60'000));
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

    QString messages() { return platform().messageTexts().join('|'); }
};
