// The editor's render process killed at many points of its use, and a page
// that lost the editor's script. Whatever the point, the editor comes back
// with the last document it knew, never blank; the user is told once; a call
// that could not be answered stores nothing; and what is typed after the
// reload can be saved.

#include "EditorFaultFixture.h"

#include <QTimer>

#include <functional>

namespace {

class RenderProcessKills;

struct KillPoint {
    const char* name;
    // Brings the fault about, from the help entry loaded in edit mode.
    std::function<void(RenderProcessKills&)> fault;
    // The fault comes with a 修改 that the editor could not answer.
    bool modifyRefused;
};

void PrintTo(const KillPoint& point, std::ostream* out)
{
    *out << point.name;
}

class RenderProcessKills : public EditorFaults, public ::testing::WithParamInterface<KillPoint> {
public:
    // Kills the render process again as soon as the page starts one anew.
    void killTheNextRenderProcess()
    {
        const qint64 dead = page().renderProcessPid();
        killRenderProcess();
        auto watch = std::make_shared<QMetaObject::Connection>();
        *watch = QObject::connect(&page(), &QWebEnginePage::renderProcessPidChanged, &page(), [this, dead, watch](qint64 pid) {
            if (pid <= 0 || pid == dead)
                return;
            QObject::disconnect(*watch);
            killRenderProcess();
        });
    }

    // Kills the render process again once the new page has loaded, before it
    // got the document back.
    void killOnceTheNewPageHasLoaded()
    {
        killRenderProcess();
        auto watch = std::make_shared<QMetaObject::Connection>();
        *watch = QObject::connect(&page(), &QWebEnginePage::loadFinished, &page(), [this, watch](bool ok) {
            if (!ok)
                return;
            QObject::disconnect(*watch);
            killRenderProcess();
        });
    }

    void modify() { click("修改按钮"); }
    using EditorFaults::editor;
    using EditorFaults::hangPage;
    using EditorFaults::killRenderProcess;
};

const KillPoint KillPoints[] = {
    {"BeforeACallThatHasNotNoticed",
     [](RenderProcessKills& test) {
         test.killRenderProcess();
         test.modify();
     },
     true},
    {"DuringACall",
     [](RenderProcessKills& test) {
         test.hangPage();
         QTimer::singleShot(0, [&test] { test.killRenderProcess(); });
         test.modify();
     },
     true},
    {"DuringTyping",
     [](RenderProcessKills& test) {
         QTest::keyClicks(test.editor().focusProxy(), "half a sentence");
         test.killRenderProcess();
     },
     false},
    {"WhileIdle", [](RenderProcessKills& test) { test.killRenderProcess(); }, false},
    {"DuringTheReload", [](RenderProcessKills& test) { test.killTheNextRenderProcess(); }, false},
    {"BeforeTheReloadedPageHasItsDocument", [](RenderProcessKills& test) { test.killOnceTheNewPageHasLoaded(); }, false},
    {"NotKilledButWithoutTheEditorsScript",
     [](RenderProcessKills& test) {
         editor::test::runScript(test.editor(), "delete globalThis.editorSurface");
         test.modify();
     },
     true},
};

TEST_P(RenderProcessKills, TheEditorComesBackWithTheLastDocumentAndTakesNewTyping)
{
    chooseHelpEntryAndRetitle();
    click("预览按钮");  // edit mode
    ASSERT_FALSE(editor().browseMode());
    const QVariantMap helpEntry = storedEntry(HelpEntry);

    GetParam().fault(*this);
    if (GetParam().modifyRefused) {
        EXPECT_TRUE(platform().messageTexts().contains(ModifyNotAnswered)) << messages().toStdString();
    }
    EXPECT_EQ(storedEntry(HelpEntry), helpEntry);
    EXPECT_EQ(box("标题框").text(), "改过的标题");

    waitForReloadedPage();
    EXPECT_TRUE(editor().documentHtml().value().contains("插入图片"));
    EXPECT_FALSE(editor().browseMode());

    // A person clicks into the text and writes on.
    editor::test::clickIntoText(editor(), QStringLiteral("欢迎使用"));
    editor::test::typeKeys(editor(), QStringLiteral("written after the reload"));
    click("修改按钮");
    EXPECT_EQ(platform().messageTexts().last(), "修改成功") << messages().toStdString();
    const QString stored = storedEntry(HelpEntry).value("内容").toString();
    EXPECT_TRUE(stored.contains("written after the reload") && stored.contains("插入图片")) << stored.toStdString();
    EXPECT_EQ(storedEntry(HelpEntry).value("标题"), "改过的标题");
    EXPECT_EQ(platform().messageTexts().count(PageReloaded), 1) << messages().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtEveryPoint, RenderProcessKills, ::testing::ValuesIn(KillPoints),
                         [](const ::testing::TestParamInfo<KillPoint>& info) { return std::string(info.param.name); });

}  // namespace
