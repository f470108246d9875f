#include "DiaryHarness.h"

#include "app/ProgramMain.h"
#include "app/WebPanel.h"
#include "forms/Forms.h"
#include "runtime/Form.h"
#include "runtime/WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The address of a section of the help page beside the program.
QString helpPageOf(const DiaryHarness& diary, const QString& section)
{
    QUrl url = QUrl::fromLocalFile(diary.file("help.html"));
    url.setFragment(section);
    return url.toString();
}

class WebLinksTest : public ::testing::Test {
protected:
    void SetUp() override { context = &diary.startAndLogIn(); }

    rt::Form& main() { return diary.main(); }
    ScriptedPlatform& platform() { return diary.platform; }

    // Runs one command the way a person reaches it; returns the addresses it opened.
    QStringList run(const std::function<void()>& command)
    {
        platform().urls.clear();
        command();
        return platform().urls;
    }
    std::function<void()> label(const QString& name)
    {
        return [this, name] { main().fire(name, rt::Event::Pressed); };
    }
    std::function<void()> trayItem(const QString& caption)
    {
        return [this, caption] {
            platform().menuChoices.push_back(caption);
            main().popupMenu(platform(), "砚舟日记设置");
        };
    }
    // 在线工具 pops its menu up; the item is chosen from it.
    std::function<void()> toolsItem(const QString& caption)
    {
        return [this, caption] {
            platform().menuChoices.push_back(caption);
            main().fire("透明标签14", rt::Event::Pressed);
        };
    }
    QString helpPage(const QString& section) { return helpPageOf(diary, section); }

    DiaryHarness diary;
    app::DiaryContext* context = nullptr;
};

// Each command opens one address each time it is chosen; the commands that
// name the same page share it.
TEST_F(WebLinksTest, EveryCommandOpensItsAddressEachTime)
{
    const struct {
        const char* what;
        std::function<void()> command;
        QString address;
    } cases[] = {
        {"百度", toolsItem("百度"), "https://www.baidu.com/"},
        {"google", toolsItem("google"), "https://www.google.com/"},
        {"搜狗", toolsItem("搜狗"), "https://www.sogou.com/"},
        {"网址导航", toolsItem("网址导航"), "https://www.hao123.com/"},
        {"在线翻译", toolsItem("在线翻译"), "https://fanyi.baidu.com/"},
        {"砚舟官方网", trayItem("砚舟官方网"), helpPage("home")},
        {"透明标签11", label("透明标签11"), helpPage("home")},
        {"在线求助", trayItem("在线求助"), helpPage("forum")},
        {"透明标签16 官方论坛", label("透明标签16"), helpPage("forum")},
        {"关注更新", trayItem("关注更新"), helpPage("download")},
        {"透明标签4 在线帮助", label("透明标签4"), helpPage("help")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.command), QStringList{c.address});
        EXPECT_EQ(run(c.command), QStringList{c.address});  // again, anew
    }
    EXPECT_EQ(platform().menusShown.count("在线工具"), 10);
}

TEST(LoginHelp, OpensTheOnlineHelpPage)
{
    DiaryHarness diary;
    diary.whenLoginShows([&](rt::Form& login) {
        login.fire("透明标签4", rt::Event::Pressed);
        QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_EQ(diary.platform.urls, QStringList{helpPageOf(diary, "help")});
}

// The product's pages are the help page shipped with the program, written
// beside it; a stale copy is replaced, and with nowhere to write nothing opens.
TEST_F(WebLinksTest, ProductPagesOpenTheShippedHelpPage)
{
    const QByteArray page = resource(":/web/help.html");
    ASSERT_FALSE(page.isEmpty());
    for (const char* section : {"id=\"help\"", "id=\"home\"", "id=\"forum\"", "id=\"download\""})
        EXPECT_TRUE(page.contains(section)) << section;

    run(label("透明标签4"));
    EXPECT_EQ(rt::readWholeFile(diary.file("help.html")).value(), page);
    ASSERT_TRUE(rt::writeFileWhole(diary.file("help.html"), "an old page"));
    run(label("透明标签4"));
    EXPECT_EQ(rt::readWholeFile(diary.file("help.html")).value(), page);

    ASSERT_TRUE(QFile::remove(diary.file("help.html")));
    ASSERT_TRUE(QDir(diary.folder()).mkdir("help.html"));
    EXPECT_EQ(run(label("透明标签4")), QStringList{});
}

TEST_F(WebLinksTest, AboutOpensModallyAndClosesWithItsCloseBox)
{
    struct {
        QString caption;
        QSize size;
        bool fixed = false;
        rt::PictureMode mode = rt::PictureMode::TopLeft;
        bool aboutPicture = false;
        QRect textPlace;
        QString text;
        int buttons = -1;
        bool modal = false;
    } seen;
    diary.whenWindowShows("AboutWindow", [&](rt::Form& about) {
        seen = {about.windowTitle(),
                about.size(),
                about.minimumSize() == about.maximumSize(),
                about.pictureMode(),
                about.backgroundPictureBytes() == resource(forms::AboutBackgroundPicture),
                about.control<QLabel>("透明标签1").geometry(),
                about.control<QLabel>("透明标签1").text(),
                int(about.findChildren<QPushButton*>().size()),
                QApplication::activeModalWidget() == &about};
        about.close();
    });
    main().fire("透明标签13", rt::Event::Pressed);
    EXPECT_EQ(seen.caption, "关于砚舟日记本");
    EXPECT_EQ(seen.size, QSize(559, 389));
    EXPECT_TRUE(seen.fixed);
    EXPECT_EQ(seen.mode, rt::PictureMode::Stretch);
    EXPECT_TRUE(seen.aboutPicture);
    EXPECT_EQ(seen.textPlace, QRect(104, 58, 352, 288));
    EXPECT_TRUE(seen.text.contains("砚舟"));
    EXPECT_EQ(seen.buttons, 0);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(platform().urls.isEmpty());
}

// A web page's first load can take seconds on a busy machine.
constexpr int PanelLoadTimeoutMs = 30000;

// The web panel: the local start page, the hook on its inner widget, the
// right button kept from the page while left clicks and links still work.
class WebPanelTest : public WebLinksTest {
protected:
    app::WebPanel& panel() { return main().control<app::WebPanel>("超文本浏览框1"); }

    QVariant evaluate(const QString& script)
    {
        auto result = std::make_shared<QVariant>();
        auto done = std::make_shared<bool>(false);
        panel().page()->runJavaScript(script, [result, done](const QVariant& value) {
            *result = value;
            *done = true;
        });
        for (int i = 0; i < 500 && !*done; ++i)
            QTest::qWait(10);
        return *result;
    }
    // What the page saw of the mouse buttons pressed in it.
    QString buttonsSeen() { return evaluate("window.seen.join(',')").toString(); }
    void clickPanel(Qt::MouseButton button)
    {
        QWidget* inner = panel().focusProxy();
        QTest::mouseClick(inner, button, {}, QPoint(20, 8));
        QTest::qWait(100);
    }
};

TEST_F(WebPanelTest, RightButtonNeverReachesThePageOnceHooked)
{
    // The hook is made at the page's load, once the inner widget exists.
    app::GlobalState& globals = context->globals;
    ASSERT_TRUE(QTest::qWaitFor([&] { return globals.webPanelHooked; }, PanelLoadTimeoutMs));
    EXPECT_EQ(globals.webPanelInnerWindow, panel().focusProxy());
    EXPECT_EQ(panel().url(), QUrl("qrc:/web/panel.html"));

    evaluate("window.seen = []; for (const e of ['mousedown', 'contextmenu'])"
             " document.addEventListener(e, ev => window.seen.push(ev.type + ev.button));");
    clickPanel(Qt::RightButton);
    clickPanel(Qt::LeftButton);
    EXPECT_EQ(buttonsSeen(), "mousedown0");

    // The main window's end takes the filter away: the page gets it again.
    main().fire({}, rt::Event::Destroying);
    clickPanel(Qt::RightButton);
    EXPECT_TRUE(buttonsSeen().contains("mousedown2")) << buttonsSeen().toStdString();
}

TEST_F(WebPanelTest, ALinkOpensInTheDesktopBrowserAndThePanelStays)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return context->globals.webPanelHooked; }, PanelLoadTimeoutMs));
    platform().urls.clear();
    evaluate("document.querySelector('a[href=\"help.html#help\"]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform().urls.isEmpty(); }, 5000));
    EXPECT_EQ(platform().urls, QStringList{helpPage("help")});
    QTest::qWait(100);
    EXPECT_EQ(panel().url(), QUrl("qrc:/web/panel.html"));
}

}  // namespace
