// The main window's own buttons, its maximised height, the anchored layout
// through the real window, and the tray menu. Runs on a 1366 x 768 screen.

#include "DiaryHarness.h"

#include "app/ProgramMain.h"
#include "forms/Forms.h"
#include "runtime/Form.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Readable rectangles in failures.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace {

const QRect NormalPlace(192, 39, 980, 688);  // centred on 1366 x 768
const QRect MaximisedPlace(0, 0, 1366, 734);

// Every control of the window where it stands now.
QMap<QString, QRect> controlPlaces(const rt::Form& window)
{
    QMap<QString, QRect> places;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty())
            places[control->objectName()] = control->geometry();
    return places;
}

// Records the moves and resizes the window system gives a window, with the
// window's geometry at each.
class GeometryEvents : public QObject {
public:
    struct Seen {
        QEvent::Type type;
        QRect geometry;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            seen.push_back({event->type(), static_cast<QWidget*>(watched)->geometry()});
        return false;
    }
};

// The window system changes a window's state asynchronously: waits for the
// condition, and says what stood there when it did not come.
template <class Value>
::testing::AssertionResult settlesAt(const std::function<Value()>& read, const Value& wanted)
{
    if (QTest::qWaitFor([&] { return read() == wanted; }, 5000))
        return ::testing::AssertionSuccess();
    QString shown;
    QDebug(&shown) << read() << "instead of" << wanted;
    return ::testing::AssertionFailure() << shown.toStdString();
}

::testing::AssertionResult placedAt(const QWidget& window, const QRect& place)
{
    return settlesAt<QRect>([&] { return window.geometry(); }, place);
}

::testing::AssertionResult minimised(const QWidget& window, bool wanted)
{
    return settlesAt<bool>([&] { return window.isMinimized(); }, wanted);
}

class WindowChrome : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_EQ(screen->size(), QSize(1366, 768)) << "run with the 1366 x 768 offscreen screen of CMakeLists";
        diary.platform.screen = screen->size();
        context = &diary.startAndLogIn();
        ASSERT_TRUE(placedAt(main(), NormalPlace));
    }

    rt::Form& main() { return diary.main(); }
    void click(const QString& button) { QTest::mouseClick(&main().control<QPushButton>(button), Qt::LeftButton); }
    QRect place(const QString& control) { return main().control<QWidget>(control).geometry(); }

    DiaryHarness diary;
    diary::DiaryContext* context = nullptr;
};

TEST_F(WindowChrome, MaximiseLaysOutForTheScreenAndRestorePutsEveryControlBack)
{
    // The start-up registered 23 controls of the main window at its design size.
    const layout::LayoutRegistry& registry = context->globals.layoutRegistry.value();
    ASSERT_EQ(registry.size(), 23u);
    for (const layout::LayoutRecord& record : registry) {
        EXPECT_EQ(context->layoutWindows.widget(record.parent), &main());
        EXPECT_EQ(record.parentRectAtRegistration.right, 980);
        EXPECT_EQ(record.parentRectAtRegistration.bottom, 688);
    }
    const QMap<QString, QRect> design = controlPlaces(main());
    // The registrations measured the controls where the definition puts
    // them; one-line captions may have grown to show whole.
    for (const rt::ControlDef& control : forms::mainWindow().controls) {
        if (design.contains(control.name) && control.kind != rt::ControlKind::TransparentLabel &&
            control.name != "图形按钮1" && control.name != "标签10") {
            EXPECT_EQ(design[control.name], control.geometry) << control.name.toStdString();
        }
    }

    click("最大化");
    ASSERT_TRUE(placedAt(main(), MaximisedPlace));
    // The editor and the frame keep their distances from every edge; the
    // list keeps its width; the window buttons keep theirs from the right
    // edge with widths scaled 25 * 1366 / 980; the left panel sits at the bottom.
    const QMap<QString, QRect> expected = {
        {"网页编辑框1", {353, 212, 1007, 516}}, {"标签3", {160, 152, 1205, 582}},
        {"超级列表框1", {167, 328, 190, 400}},  {"工具条1", {358, 201, 1002, 25}},
        {"最小化", {1257, 6, 34, 20}},          {"最大化", {1291, 7, 34, 20}},
        {"关闭", {1325, 6, 34, 20}},            {"标签8", {1361, 0, 6, 736}},
        {"图形按钮1", {-91, 343, 275, 391}},     {"标签10", {0, 421, 168, 288}},
        {"保存按钮", {895, 202, 35, 24}},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(place(it.key()), it.value()) << it.key().toStdString();

    click("最大化");
    ASSERT_TRUE(placedAt(main(), NormalPlace));
    EXPECT_EQ(controlPlaces(main()), design);
}

TEST_F(WindowChrome, TheMaximisedHeightSettlesWithoutAMoveResizeLoop)
{
    // Moving a window that is not maximised never changes its height.
    main().move(100, 20);
    ASSERT_TRUE(placedAt(main(), QRect(100, 20, 980, 688)));
    EXPECT_EQ(main().height(), 688);

    GeometryEvents events;
    main().installEventFilter(&events);
    click("最大化");
    ASSERT_TRUE(placedAt(main(), MaximisedPlace));
    // Further moves of the maximised window find the height already right.
    for (int i = 0; i < 5; ++i)
        main().fire({}, rt::Event::Moved);
    // The restore comes after everything the maximise and the moves set off:
    // once it has landed, no maximised size may follow the first settled one.
    click("最大化");
    ASSERT_TRUE(placedAt(main(), QRect(100, 20, 980, 688)));
    main().removeEventFilter(&events);
    qsizetype settled = 0;
    while (settled < events.seen.size() && events.seen[settled].geometry != MaximisedPlace)
        ++settled;
    ASSERT_LT(settled, events.seen.size());
    EXPECT_LE(settled + 1, 6) << "events until the maximised place";
    for (qsizetype i = settled + 1; i < events.seen.size(); ++i) {
        if (events.seen[i].type == QEvent::Resize) {
            EXPECT_NE(events.seen[i].geometry.width(), MaximisedPlace.width()) << "resize " << i << " after the maximise";
        }
    }
}

// Only the maximise and the program's own height keep the window maximised:
// a size from the window manager or the user ends it, so moves no longer
// snap it and the next 最大化 maximises again.
TEST_F(WindowChrome, AResizeFromOutsideEndsTheMaximisedState)
{
    for (const QSize& outside : {QSize(800, 500), QSize(1366, 500)}) {
        SCOPED_TRACE(QString("resized to %1 x %2").arg(outside.width()).arg(outside.height()).toStdString());
        click("最大化");
        ASSERT_TRUE(placedAt(main(), MaximisedPlace));
        main().resize(outside);
        ASSERT_TRUE(placedAt(main(), QRect(QPoint(0, 0), outside)));

        GeometryEvents events;
        main().installEventFilter(&events);
        main().move(100, 20);
        ASSERT_TRUE(placedAt(main(), QRect(QPoint(100, 20), outside)));
        // The move's handler runs; the maximise comes after any height it set.
        QCoreApplication::sendPostedEvents();
        click("最大化");
        EXPECT_TRUE(placedAt(main(), MaximisedPlace));
        main().removeEventFilter(&events);
        for (const GeometryEvents::Seen& event : events.seen)
            EXPECT_NE(event.geometry, QRect(100, 20, outside.width(), 734)) << "the move snapped it to the maximised height";

        click("最大化");
        EXPECT_TRUE(placedAt(main(), QRect(QPoint(100, 20), outside))) << "restores to where the resize left it";
    }
}

// At the top-left corner the maximise moves nothing; the height rule runs all
// the same, also when the window already has the whole screen's size.
TEST_F(WindowChrome, MaximiseWithoutAMoveStillLeavesRoomForTheTaskbar)
{
    const QRect whole(0, 0, 1366, 768);
    for (const QRect& from : {QRect(0, 0, 980, 688), whole}) {
        SCOPED_TRACE(QString("from %1 x %2").arg(from.width()).arg(from.height()).toStdString());
        main().setGeometry(from);
        ASSERT_TRUE(placedAt(main(), from));
        click("最大化");
        EXPECT_TRUE(placedAt(main(), MaximisedPlace));
        click("最大化");
        EXPECT_TRUE(placedAt(main(), from));
    }
}

TEST_F(WindowChrome, MinimiseAndHideMinimiseAndOpenComesBackNormalAndCentred)
{
    QSystemTrayIcon* tray = main().findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    auto trayChoice = [&](const QString& item) {
        diary.platform.menuChoices.push_back(item);
        emit tray->activated(QSystemTrayIcon::Trigger);
    };

    click("最小化");
    ASSERT_TRUE(minimised(main(), true));
    trayChoice("打开");
    ASSERT_TRUE(minimised(main(), false));
    ASSERT_TRUE(placedAt(main(), NormalPlace));

    click("最大化");
    ASSERT_TRUE(placedAt(main(), MaximisedPlace));
    trayChoice("隐藏");
    ASSERT_TRUE(minimised(main(), true));
    EXPECT_TRUE(main().isVisible());  // minimised, not hidden
    trayChoice("打开");
    ASSERT_TRUE(placedAt(main(), NormalPlace));
    EXPECT_FALSE(main().isMinimized());
    EXPECT_EQ(place("网页编辑框1"), QRect(353, 212, 621, 470));
    // Normal again: the next click maximises.
    click("最大化");
    ASSERT_TRUE(placedAt(main(), MaximisedPlace));
}

TEST_F(WindowChrome, EveryTrayActionAndARightClickOnTheBannerWithoutTrayPopUpTheSettingsMenu)
{
    QSystemTrayIcon* tray = main().findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
                        QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown})
        emit tray->activated(reason);
    EXPECT_EQ(diary.platform.menusShown, QStringList(5, "砚舟日记设置"));

    // No tray on this desktop: the empty banner above the toolbar, also
    // through the frame label, pops up the menu; the rest of the window does not.
    diary.platform.menusShown.clear();
    QTest::mouseClick(&main(), Qt::RightButton, {}, QPoint(600, 100));
    QTest::mouseClick(&main().control<QLabel>("标签3"), Qt::RightButton, {}, QPoint(700, 30));  // window y 182
    QTest::mouseClick(&main().control<QLabel>("标签3"), Qt::RightButton, {}, QPoint(3, 400));   // below the toolbar
    QTest::mouseClick(&main(), Qt::LeftButton, {}, QPoint(600, 100));
    EXPECT_EQ(diary.platform.menusShown, QStringList(2, "砚舟日记设置"));
    // Its items work as from the tray.
    diary.platform.menuChoices.push_back("隐藏");
    QTest::mouseClick(&main(), Qt::RightButton, {}, QPoint(600, 100));
    ASSERT_TRUE(minimised(main(), true));

    // Where a tray exists, the banner keeps to itself.
    diary.platform.trayAvailable = true;
    diary.platform.menusShown.clear();
    QTest::mouseClick(&main(), Qt::RightButton, {}, QPoint(600, 100));
    EXPECT_TRUE(diary.platform.menusShown.isEmpty());
}

// The close button asks; No changes nothing, Yes ends the program through the
// main window's destruction, which backs the diary up. The tray's 退出 ends it
// the same way without a question.
TEST(WindowChromeEnd, CloseAsksFirstAndTrayExitEndsAtOnce)
{
    const QStringList ends = {"关闭", "退出"};
    for (const QString& end : ends) {
        SCOPED_TRACE(end.toStdString());
        DiaryHarness diary;
        diary.platform.messageAnswers = {rt::MsgResult::No, rt::MsgResult::Yes};
        bool aliveAfterNo = false;
        bool trayShownAfterNo = false;
        QPointer<QSystemTrayIcon> tray;
        diary.whenLoginShows([](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
        diary.whenMainShows([&](rt::Form& main) {
            tray = main.findChild<QSystemTrayIcon*>();
            if (end == "关闭") {
                QTest::mouseClick(&main.control<QPushButton>("关闭"), Qt::LeftButton);
                aliveAfterNo = !main.isDestroyed() && main.isVisible() && !QFileInfo::exists(diary.file("rj.bak"));
                trayShownAfterNo = tray->isVisible();
                QTest::mouseClick(&main.control<QPushButton>("关闭"), Qt::LeftButton);
            } else {
                diary.platform.menuChoices.push_back("退出");
                emit tray->activated(QSystemTrayIcon::Context);
            }
        });
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_TRUE(QFileInfo::exists(diary.file("rj.bak"))) << "the end backs the diary up";
        if (end == "关闭") {
            ASSERT_EQ(diary.platform.messages.size(), 2);
            for (const rt::MessageBoxRequest& question : diary.platform.messages) {
                EXPECT_EQ(question.text, "真的要退出吗？“是”或“否”。");
                EXPECT_EQ(question.title, "退出");
                EXPECT_EQ(question.icon, rt::MsgIcon::Question);
                EXPECT_EQ(question.buttons, rt::MsgButtons::YesNo);
            }
            EXPECT_TRUE(aliveAfterNo);
            EXPECT_TRUE(trayShownAfterNo);
        } else {
            EXPECT_TRUE(diary.platform.messages.isEmpty());
        }
        EXPECT_EQ(tray, nullptr) << "the tray icon goes with the main window";
    }
}

}  // namespace
