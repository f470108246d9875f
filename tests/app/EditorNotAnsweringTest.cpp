// An editor page that does not answer: its render process killed or
// stopped, or a script of its own that never ends. Saving and modifying then
// store nothing, say so and keep the form; a killed page comes back with the
// last document the editor knew. A document the editor cannot write out is
// said to be that, not a page that does not answer.

#include "EditorFaultFixture.h"

#include "editor/HtmlEditorPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

// Qt's entry for the window system's requests, which a platform plug-in
// calls as events arrive; its header is not installed with the public ones.
class QWindowSystemInterface {
public:
    struct AsynchronousDelivery;
    template <typename Delivery>
    static bool handleCloseEvent(QWindow* window);
};

namespace {

// The window manager's close button: queued as the window system's events
// are, behind what the program is doing now.
void requestCloseFromWindowSystem(QWidget& window)
{
    ASSERT_NE(window.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window.windowHandle());
}

// Some 2 MB of text in lines, as pasted from a long document.
QString longText()
{
    QStringList lines;
    for (int line = 0; line < 24'000; ++line)
        lines << QStringLiteral("第%1行：春风又绿江南岸，明月何时照我还。京口瓜洲一水间，钟山只隔数重山。").arg(line);
    return lines.join('\n');
}

// The program's log lines while it lives.
class LogLines {
public:
    LogLines() { previous_ = qInstallMessageHandler(&LogLines::record); }
    ~LogLines() { qInstallMessageHandler(previous_); lines().clear(); }
    static QStringList& lines()
    {
        static QStringList recorded;
        return recorded;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler previous_;
};

class EditorNotAnswering : public EditorFaults {
protected:
    // 保存 of a new entry and 修改 of the loaded one, each failing: no row
    // changes, the user is told, the form keeps what was typed.
    void expectSaveAndModifyRefused()
    {
        const QVariantMap helpEntry = storedEntry(HelpEntry);
        const qint64 rows = storedRows();

        click("修改按钮");
        EXPECT_TRUE(platform().messageTexts().contains(ModifyNotAnswered)) << messages().toStdString();
        EXPECT_EQ(storedEntry(HelpEntry), helpEntry);
        EXPECT_EQ(box("标题框").text(), "改过的标题");

        click("保存按钮");
        EXPECT_TRUE(platform().messageTexts().contains(SaveNotAnswered)) << messages().toStdString();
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
    waitForReloadedPage();
    EXPECT_TRUE(editor().documentHtml().value().contains("插入图片"));
    EXPECT_EQ(platform().messageTexts().count(PageReloaded), 1);

    // It works again: the modify goes through.
    click("修改按钮");
    EXPECT_EQ(platform().messageTexts().last(), "修改成功");
    EXPECT_EQ(storedEntry(HelpEntry).value("标题"), "改过的标题");
}

TEST_F(EditorNotAnswering, AProcessDeadBeforeTheCallIsNoticedWithoutWaiting)
{
    chooseHelpEntryAndRetitle();
    const QVariantMap helpEntry = storedEntry(HelpEntry);
    killRenderProcess();
    // The end of the process reaches the program first; the page is not yet reloaded.
    bool ended = false;
    QObject::connect(editor().page(), &QWebEnginePage::renderProcessTerminated, [&] { ended = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10'000));
    EXPECT_FALSE(editor().documentHtml());
    EXPECT_EQ(storedEntry(HelpEntry), helpEntry);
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
    waitForReloadedPage();
    killRenderProcess();
    withPrintWindow([](rt::Form& window) {
        choosePrinter(window, "PDF");
        startPrinting(window);
    });
    EXPECT_TRUE(platform().messageTexts().contains("编辑器没有响应，日记没有打印。"));
    EXPECT_TRUE(platform().printed.isEmpty());
}

// The render process stops a moment into a long paste, with the page still
// at it: the save waits only as long as the page gets on with its work, then
// stores nothing and says so. Meanwhile the window answers the close request.
TEST_F(EditorNotAnswering, AStoppedRenderProcessDuringALongPasteSavesNothingAndTheWindowStillCloses)
{
    click("超级按钮1");  // 新 建: an empty entry to edit
    box("标题框").setText("长文");
    const qint64 rows = storedRows();
    QGuiApplication::clipboard()->setText(longText());
    focusEditor();
    // As Ctrl+V in the text: nothing in the program waits for it.
    page().triggerAction(QWebEnginePage::Paste);
    const auto pasting = [&] { return qobject_cast<editor::HtmlEditorPage*>(&page())->working(); };
    ASSERT_TRUE(QTest::qWaitFor(pasting, 60'000));
    signalRenderProcess(SIGSTOP);
    QTest::qWait(50);
    ASSERT_TRUE(pasting()) << "the paste ended before the render process stopped";

    bool closed = false;
    QStringList saidWhenClosed;
    QObject::connect(&main(), &rt::Form::windowDestroyed, &main(), [&] {
        closed = true;
        saidWhenClosed = platform().messageTexts();
    });
    requestCloseFromWindowSystem(main());
    click("保存按钮");
    signalRenderProcess(SIGCONT);

    EXPECT_TRUE(platform().messageTexts().contains(SaveNotAnswered)) << messages().toStdString();
    EXPECT_EQ(storedRows(), rows);
    EXPECT_EQ(box("标题框").text(), "长文");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(saidWhenClosed.contains(SaveNotAnswered)) << "the close request waited for the save";
}

// A page state the writer cannot read (here: a document without a body)
// makes the read throw: the user learns that the editor could not write the
// entry, at every try, the log says why, and nothing is stored.
TEST_F(EditorNotAnswering, ADocumentTheEditorCannotWriteIsSaidSoAndNothingIsStored)
{
    chooseHelpEntryAndRetitle();
    const QVariantMap helpEntry = storedEntry(HelpEntry);
    const qint64 rows = storedRows();
    editor::test::runScript(editor(), "document.body.remove()");
    LogLines log;

    for (const auto& [button, notDone] : {std::pair{"修改按钮", "，日记未修改。"}, std::pair{"保存按钮", "，日记未保存。"}}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            click(button);
            const QString said = platform().messageTexts().value(platform().messageTexts().size() - 1);
            EXPECT_TRUE(said.startsWith("编辑器无法写出这篇日记：") && said.endsWith(QString::fromUtf8(notDone)) &&
                        said.contains("TypeError"))
                << said.toStdString();
        }
    }
    EXPECT_FALSE(platform().messageTexts().contains(ModifyNotAnswered));
    EXPECT_FALSE(platform().messageTexts().contains(SaveNotAnswered));
    EXPECT_FALSE(platform().messageTexts().contains(PageReloaded));
    EXPECT_EQ(storedEntry(HelpEntry), helpEntry);
    EXPECT_EQ(storedRows(), rows);
    EXPECT_EQ(box("标题框").text(), "改过的标题");
    EXPECT_TRUE(log.lines().filter("editorSurface.documentMarkup failed").size() >= 4) << log.lines().join('\n').toStdString();
}

}  // namespace
