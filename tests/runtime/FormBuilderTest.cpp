/*
 * Tests rt::FormBuilder against a ScriptedPlatform. Windows described by WindowDef are built into
 * rt::Form objects, their controls are looked up by name and type, and events reach handlers by
 * name through bindings. The fixture registers handlers that append to calls, while the platform
 * records message boxes and menus and returns scripted menu choices.
 */
#include "runtime/Form.h"
#include "runtime/FormBuilder.h"
#include "runtime/controls/RichEditBox.h"
#include "runtime/controls/Toolbar.h"
#include "runtime/controls/TransparentLabel.h"

#include "ScriptedPlatform.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using K = rt::ControlKind;

// Builds a ControlDef with only name, kind, geometry and visibility set; every other field keeps
// its default.
rt::ControlDef def(const QString& name, K kind, QRect geometry, bool visible = true)
{
    rt::ControlDef d;
    d.name = name;
    d.kind = kind;
    d.geometry = geometry;
    d.visible = visible;
    return d;
}

struct FormFixture : ::testing::Test {
    ScriptedPlatform platform;
    rt::Handlers handlers;
    QStringList calls;
    std::unique_ptr<rt::Form> form;

    void build(rt::WindowDef window)
    {
        // reset deletes any earlier form; when build throws, reset is never reached and the old
        // form stays.
        form.reset(rt::FormBuilder(handlers, platform).build(window));
    }
    void record(const QString& name)
    {
        // Logs the handler name, adding :index when the event carries one, so a click on toolbar
        // button 2 logs onToolbar:2.
        handlers.add(name, [this, name](const rt::EventArgs& args) {
            calls << (args.index >= 0 ? name + ':' + QString::number(args.index) : name);
        });
    }
};

TEST_F(FormFixture, ControlsAreFoundByNameAndKindOrFailLoudly)
{
    rt::WindowDef window;
    window.name = "W";
    window.size = {200, 100};
    window.controls = {def("编辑框1", K::EditBox, {1, 2, 30, 20}, false)};
    build(window);
    QLineEdit& box = form->control<QLineEdit>("编辑框1");
    EXPECT_EQ(box.geometry(), QRect(1, 2, 30, 20));
    // A hidden box still holds its text: forms keep state in them.
    box.setText("kept");
    EXPECT_EQ(form->control<QLineEdit>("编辑框1").text(), "kept");
    EXPECT_FALSE(box.isVisibleTo(form.get()));
    // An unknown name, and a known name asked for as the wrong type, both throw.
    EXPECT_THROW(form->control<QLineEdit>("编辑框2"), std::logic_error);
    EXPECT_THROW(form->control<rt::Toolbar>("编辑框1"), std::logic_error);
}

TEST_F(FormFixture, EarlierControlsLieOverLaterOnes)
{
    rt::WindowDef window;
    window.name = "W";
    window.size = {200, 100};
    // Both share the same rectangle, and the control listed first must be the one found on top.
    window.controls = {def("透明标签2", K::TransparentLabel, {10, 10, 35, 30}),
                       def("图片框1", K::PictureBox, {10, 10, 35, 30})};
    build(window);
    form->show();
    EXPECT_EQ(form->childAt(20, 20), &form->control<rt::TransparentLabel>("透明标签2"));
}

TEST_F(FormFixture, BindingsRunTheirHandlersWithTheEventArguments)
{
    record("onPressed");
    record("onToolbar");
    record("onKey");
    rt::ControlDef toolbar = def("工具条1", K::Toolbar, {0, 0, 200, 25});
    // The "-" item takes position 1 without a button, so the third item is button 2, reported as
    // index 2, and button(1) is null.
    toolbar.items = QStringList{"4:剪切", "-", "5:复制"};
    rt::WindowDef window;
    window.name = "W";
    window.size = {200, 100};
    window.controls = {def("透明标签1", K::TransparentLabel, {0, 40, 50, 20}), toolbar,
                       def("密码框", K::PasswordBox, {0, 70, 50, 20})};
    // Each binding names a control, an event and a handler; an empty control name binds the window
    // itself, as the next tests use it.
    window.bindings = {{"透明标签1", rt::Event::Pressed, "onPressed"},
                       {"工具条1", rt::Event::ToolbarButton, "onToolbar"},
                       {"密码框", rt::Event::KeyDown, "onKey"}};
    build(window);
    form->show();
    QTest::mouseClick(&form->control<rt::TransparentLabel>("透明标签1"), Qt::LeftButton);
    QTest::mouseClick(form->control<rt::Toolbar>("工具条1").button(2), Qt::LeftButton);
    QTest::keyClick(&form->control<QLineEdit>("密码框"), Qt::Key_Return);
    EXPECT_EQ(calls, (QStringList{"onPressed", "onToolbar:2", "onKey"}));
    EXPECT_EQ(form->control<rt::Toolbar>("工具条1").button(1), nullptr);
}

// A control, window or menu binding to a name nobody registered stops the
// build of the window.
TEST_F(FormFixture, AnUnregisteredHandlerFailsTheBuild)
{
    record("onKnown");
    auto window = [](QList<rt::Binding> bindings, QList<rt::MenuDef> menus = {}) {
        rt::WindowDef w;
        w.name = "W";
        w.size = {200, 100};
        w.controls = {def("按钮1", K::Button, {0, 0, 50, 20})};
        w.bindings = bindings;
        w.menus = menus;
        return w;
    };
    EXPECT_THROW(build(window({{"按钮1", rt::Event::Clicked, "onMisspelt"}})), std::logic_error);
    EXPECT_THROW(build(window({{{}, rt::Event::Resized, "onMisspelt"}})), std::logic_error);
    // Three places where a handler name is checked: a control binding, a window binding and an
    // item inside a submenu.
    EXPECT_THROW(build(window({}, {{"菜单", {rt::MenuItemDef{"子菜单", {}, {rt::MenuItemDef{"项", "onMisspelt", {}}}}}}})),
                 std::logic_error);
    // The same shapes with a registered name build without error.
    EXPECT_NO_THROW(build(window({{"按钮1", rt::Event::Clicked, "onKnown"}, {{}, rt::Event::Resized, "onKnown"}},
                                 {{"菜单", {rt::MenuItemDef{"项", "onKnown", {}}}}})));
}

TEST_F(FormFixture, MenuChoiceRunsTheItemHandlerAndNoChoiceRunsNothing)
{
    record("onBaidu");
    rt::WindowDef window;
    window.name = "W";
    window.size = {200, 100};
    window.menus = {{"在线工具", {rt::MenuItemDef{"搜索引擎", {}, {rt::MenuItemDef{"百度", "onBaidu", {}}}}}}};
    build(window);
    // The first popup picks the nested item by its text and the second picks nothing; the choices
    // are taken in turn.
    platform.menuChoices = {"百度", ""};
    form->popupMenu(platform, "在线工具");
    form->popupMenu(platform, "在线工具");
    EXPECT_EQ(calls, QStringList{"onBaidu"});
    EXPECT_EQ(platform.menusShown, (QStringList{"在线工具", "在线工具"}));
}

TEST_F(FormFixture, CloseQueryRefusingKeepsTheWindowAndDestroyingRunsOnce)
{
    int destroying = 0;
    bool mayClose = false;
    handlers.addCloseQuery("onCloseQuery", [&] { return mayClose; });
    handlers.add("onDestroying", [&] { ++destroying; });
    rt::WindowDef window;
    window.name = "W";
    window.size = {200, 100};
    window.bindings = {{{}, rt::Event::CloseQuery, "onCloseQuery"}, {{}, rt::Event::Destroying, "onDestroying"}};
    build(window);
    form->show();
    // The query returns false, so the window stays.
    form->close();
    EXPECT_FALSE(form->isDestroyed());
    mayClose = true;
    form->close();
    // Closing and then destroying must run the Destroying handler once, not twice.
    form->destroyWindow();
    EXPECT_TRUE(form->isDestroyed());
    EXPECT_EQ(destroying, 1);
}

// Whatever a handler throws ends its own event with a stop box; a close
// query that fails keeps the window, which still answers the next event.
TEST_F(FormFixture, AHandlerThatThrowsIsReportedAndTheWindowGoesOn)
{
    // The throw escapes the close query; the form must turn it into one stop message and keep the
    // window.
    handlers.addCloseQuery("onCloseQuery", []() -> bool { throw std::runtime_error("query broke"); });
    record("onClicked");
    rt::WindowDef window;
    window.name = "W";
    window.size = {200, 100};
    window.controls = {def("按钮1", K::Button, {0, 0, 50, 20})};
    window.bindings = {{{}, rt::Event::CloseQuery, "onCloseQuery"}, {"按钮1", rt::Event::Clicked, "onClicked"}};
    build(window);
    form->show();
    form->close();
    EXPECT_FALSE(form->isDestroyed());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "程序内部错误：query broke，操作未完成。");
    EXPECT_EQ(platform.messages[0].icon, rt::MsgIcon::Stop);
    // The window still runs the handler for the next event.
    QTest::mouseClick(&form->control<QPushButton>("按钮1"), Qt::LeftButton);
    EXPECT_EQ(calls, QStringList{"onClicked"});
}

TEST(RichEditBox, KeepsLineEndsAndInsertsAtTheSelectionStart)
{
    rt::RichEditBox box;
    box.setText("<HTML>\r\n<BODY>\r\n<P>x</P>");
    // \r\n is kept as two characters, so <BODY> starts after the six characters of <HTML> plus
    // two, at 8; body + 6 is just past <BODY>.
    const int body = box.findText("<BODY>");
    ASSERT_EQ(body, 8);
    box.setSelectionStart(body + 6);
    box.setSelectedText("<embed>");
    EXPECT_EQ(box.text(), "<HTML>\r\n<BODY><embed>\r\n<P>x</P>");
    EXPECT_EQ(box.findText("<HEAD>"), -1);
    box.setSelectionStart(-1 + 6);  // a find that failed still inserts, at 5
    box.setSelectedText("!");
    EXPECT_EQ(box.text().left(7), "<HTML!>");
}

}  // namespace
