#include "DiaryHarness.h"

#include "app/ProgramMain.h"
#include "app/WebPanel.h"
#include "forms/Forms.h"
#include "runtime/Form.h"
#include "runtime/core/WholeFile.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <algorithm>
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
    diary::DiaryContext* context = nullptr;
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
// right button and the context-menu keys kept from the page while left
// clicks, other keys and links still work.
class WebPanelTest : public WebLinksTest {
protected:
    void SetUp() override
    {
        WebLinksTest::SetUp();
        // The hook is made at the page's load, once the inner widget exists.
        ASSERT_TRUE(QTest::qWaitFor([&] { return context->globals.webPanelHooked; }, PanelLoadTimeoutMs));
    }

    app::WebPanel& panel() { return main().control<app::WebPanel>("超文本浏览框1"); }
    QWidget& inner() { return *panel().focusProxy(); }

    QVariant evaluate(const QString& script)
    {
        auto result = std::make_shared<QVariant>();
        auto done = std::make_shared<bool>(false);
        panel().page()->runJavaScript(script, [result, done](const QVariant& value) {
            *result = value;
            *done = true;
        });
        if (!QTest::qWaitFor([&] { return *done; }, 5000))
            ADD_FAILURE() << "the page did not run " << script.toStdString();
        return *result;
    }
    // From now on the page notes each of these events it gets, as the
    // event's type and its button or key.
    void watchPage(const QStringList& types)
    {
        evaluate(QString("window.seen = []; for (const e of ['%1'])"
                         " document.addEventListener(e, ev => window.seen.push(ev.type + (ev.code ?? ev.button)));")
                     .arg(types.join("', '")));
    }
    // Waits until the page has seen `event`; returns all it saw by then,
    // so that what must not have come before it can be checked.
    QStringList seenUntil(const QString& event)
    {
        QStringList seen;
        const auto saw = [&] {
            seen = evaluate("window.seen.join(',')").toString().split(',', Qt::SkipEmptyParts);
            return seen.contains(event);
        };
        if (!QTest::qWaitFor(saw, 5000))
            ADD_FAILURE() << "the page never saw " << event.toStdString();
        return seen;
    }
    void clickPanel(Qt::MouseButton button) { QTest::mouseClick(&inner(), button, {}, QPoint(20, 8)); }
    static QList<QMenu*> menusShown()
    {
        QList<QMenu*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
                shown << menu;
        return shown;
    }
};

TEST_F(WebPanelTest, RightButtonNeverReachesThePageOnceHooked)
{
    EXPECT_EQ(context->globals.webPanelInnerWindow, &inner());
    EXPECT_EQ(panel().url(), QUrl("qrc:/web/panel.html"));

    watchPage({"mousedown", "contextmenu"});
    clickPanel(Qt::RightButton);
    clickPanel(Qt::LeftButton);
    EXPECT_EQ(seenUntil("mousedown0"), QStringList{"mousedown0"});

    // The main window's end takes the filter away: the page gets it again.
    main().fire({}, rt::Event::Destroying);
    clickPanel(Qt::RightButton);
    EXPECT_TRUE(seenUntil("mousedown2").contains("mousedown2"));
}

// Shift+F10 and the menu key would open the engine's own menu, in English.
TEST_F(WebPanelTest, TheKeyboardOpensNoContextMenu)
{
    watchPage({"keydown", "contextmenu"});
    inner().setFocus();
    QTest::keyClick(&inner(), Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(&inner(), Qt::Key_Menu);
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(20, 8), inner().mapToGlobal(QPoint(20, 8)));
    QApplication::sendEvent(&inner(), &fromKeyboard);
    QTest::keyClick(&inner(), Qt::Key_A);
    // The keyboard's own Shift press reaches the page; F10 and the menu key do not.
    EXPECT_EQ(seenUntil("keydownKeyA"), QStringList({"keydownShiftLeft", "keydownKeyA"}));
    const QList<QMenu*> menus = menusShown();
    EXPECT_TRUE(menus.isEmpty()) << menus.size() << " menus shown";
    for (QMenu* menu : menus)
        menu->close();
}

// The panel shows only a corner of its page: the window's bottom edge, the
// frame line and the frame label stacked over it hide the rest. Every
// corner of every link on the page is where the panel itself shows.
TEST_F(WebPanelTest, EveryLinkOfThePageShowsInThePanel)
{
    ASSERT_EQ(std::min(panel().height(), main().height() - panel().y()), 32);
    const QVariantList boxes =
        evaluate("[...document.querySelectorAll('a')].map(a => {"
                 " const box = a.getBoundingClientRect(); return [box.left, box.top, box.right, box.bottom]; })")
            .toList();
    ASSERT_EQ(boxes.size(), 3);
    const auto showsPanel = [&](double x, double y) {
        const QWidget* shown = main().childAt(panel().mapTo(&main(), QPoint(int(x), int(y))));
        return shown == &panel() || panel().isAncestorOf(shown);
    };
    for (const QVariant& link : boxes) {
        const QVariantList box = link.toList();
        const double left = box[0].toDouble(), top = box[1].toDouble();
        const double right = box[2].toDouble() - 1, bottom = box[3].toDouble() - 1;
        EXPECT_TRUE(showsPanel(left, top) && showsPanel(right, top) && showsPanel(left, bottom) && showsPanel(right, bottom))
            << "link box " << left << "," << top << " to " << right << "," << bottom;
    }
}

TEST_F(WebPanelTest, ALinkOpensInTheDesktopBrowserAndThePanelStays)
{
    watchPage({"mousedown"});
    platform().urls.clear();
    evaluate("document.querySelector('a[href=\"help.html#help\"]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform().urls.isEmpty(); }, 5000));
    EXPECT_EQ(platform().urls, QStringList{helpPage("help")});
    // A click after the link still reaches the start page's own listener.
    clickPanel(Qt::LeftButton);
    EXPECT_EQ(seenUntil("mousedown0"), QStringList{"mousedown0"});
    EXPECT_EQ(panel().url(), QUrl("qrc:/web/panel.html"));
}

}  // namespace
