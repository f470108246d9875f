// The user-information window through the real handlers: how it opens and
// what it loads, the checks with their messages, what a success stores.

#include "EntryFixture.h"

#include "accounts/PasswordDigest.h"
#include "forms/Forms.h"
#include "forms/UserInfoWindowView.h"

#include <QLabel>

#include <optional>

namespace {

// The template user's stored digest is that of "8", so typing "8" as the old password passes the
// old-password check, while "7" is refused as a mismatch.
const QString TemplateDigest = accounts::digestPassword("8");
const QString Incomplete = QStringLiteral("请输入完整信息！");
const QString Mismatch = QStringLiteral("新密码不一致或原密码错误");
const QString BadName = QStringLiteral("用户名最多255个字符，且不能含有换行、制表符等控制字符。");

// Describes what one case types into the four input boxes. Only the old password can be left
// untouched. An absent value differs from an empty string: the box keeps whatever the window
// loaded into it.
struct Typing {
    QString name;
    std::optional<QString> oldPassword;  // none: the box is never touched
    QString newPassword;
    QString confirmation;
};

class UserInfoWindow : public EntryFixture {
protected:
    // Opens the window from the main window's label, runs `act` on it and
    // returns once it is destroyed; a window `act` leaves open is cancelled.
    void withWindow(const std::function<void(rt::Form&)>& act,
                    const std::function<void()>& open = {})
    {
        bool ran = false;
        // The hook is set up before the opener runs because the opener returns only once the
        // window is gone. The hook is therefore the only place where `act` can reach the live
        // window.
        diary.whenWindowShows("UserInfoWindow", [&](rt::Form& window) {
            ran = true;
            act(window);
            // Clicking the second button cancels without a message, as
            // CancelAfterTypingStoresNothing shows. A window that `act` leaves open is closed here
            // so that the opener can return.
            if (!window.isDestroyed())
                QTest::mouseClick(&window.control<QPushButton>("超级按钮2"), Qt::LeftButton);
        });
        // Without an opener, pressing the main window's label opens the window. This is the same
        // path as the first opener in the opening test.
        if (open)
            open();
        else
            main().fire("透明标签5", rt::Event::Pressed);
        // If the hook never fired, every check inside `act` would have been skipped silently. This
        // assertion turns that into a failure.
        ASSERT_TRUE(ran);
    }

    static void type(rt::Form& window, const Typing& typing)
    {
        const forms::UserInfoWindowView view(window);
        view.userName.setText(typing.name);
        // Left untouched when absent, so the "old password never typed" case sends whatever the
        // window loaded, which the opening test shows is empty.
        if (typing.oldPassword)
            view.oldPassword.setText(*typing.oldPassword);
        view.newPassword.setText(typing.newPassword);
        view.confirmation.setText(typing.confirmation);
    }

    static QStringList boxTexts(rt::Form& window)
    {
        const forms::UserInfoWindowView view(window);
        QStringList texts;
        // The order is fixed: the four input boxes, then the stored, old and new digest boxes. On
        // opening, only the name and the stored digest hold text.
        for (const QLineEdit* box : {&view.userName, &view.oldPassword, &view.newPassword, &view.confirmation,
                                     &view.storedDigest, &view.oldPasswordDigest, &view.newPasswordDigest})
            texts << box->text();
        return texts;
    }

    static void clickOk(rt::Form& window)
    {
        QTest::mouseClick(&window.control<QPushButton>("超级按钮1"), Qt::LeftButton);
    }

    // Opens a second connection to rj.fdb and flattens every row of the user table into id, name
    // and digest, three entries per row. An empty list means the table has no rows.
    QStringList storedUser()
    {
        store::Database db;
        EXPECT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        const int users = db.query("select * from 用户");
        QStringList user;
        for (; !db.atEnd(users); db.nextRow(users))
            user << db.field(users, "编号").toString() << db.field(users, "用户名").toString()
                 << db.field(users, "密码").toString();
        db.close(users);
        return user;
    }

    // The diary's only user as stored: id 22, the name, and the digest of "8". The opening test
    // shows the list's first cell as "1" while the item value carries 22.
    const QStringList templateUser = {"22", "砚舟", TemplateDigest};
};

TEST_F(UserInfoWindow, OpensFromTheLabelAndTheTrayMenuWithTheFirstUserLoaded)
{
    const std::function<void()> openers[] = {
        [this] { main().fire("透明标签5", rt::Event::Pressed); },
        [this] {
            // The choice is queued before the menu pops up, so that the scripted platform picks it
            // when the tray menu shows.
            platform().menuChoices.push_back("用户设置");
            main().popupMenu(platform(), "砚舟日记设置");
        },
    };
    for (const auto& open : openers) {
        bool modal = false;
        withWindow(
            [&](rt::Form& window) {
                // Read inside `act` because the window is destroyed by the time withWindow
                // returns.
                modal = window.isModal();
                EXPECT_EQ(window.windowTitle(), "用户信息修改");
                EXPECT_EQ(window.size(), QSize(225, 253));
                // Equal minimum and maximum sizes mean the window cannot be resized.
                EXPECT_EQ(window.minimumSize(), window.maximumSize());
                EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
                EXPECT_EQ(boxTexts(window), (QStringList{"砚舟", "", "", "", TemplateDigest, "", ""}));
                const auto& users = window.control<rt::ReportList>("超级列表框2");
                ASSERT_EQ(users.rowCount(), 1);
                EXPECT_EQ(users.currentRow(), 0);
                EXPECT_EQ(users.itemValue(0), 22);
                EXPECT_EQ((QStringList{users.cell(0, 0), users.cell(0, 1), users.cell(0, 2)}),
                          (QStringList{"1", "砚舟", TemplateDigest}));
                for (const char* outside : {"超级列表框2", "编辑框3", "编辑框4", "编辑框1", "按钮1"}) {
                    const QWidget& control = window.control<QWidget>(outside);
                    EXPECT_FALSE(control.isVisible()) << outside;
                    // Each of these controls is hidden and also placed at or beyond the right
                    // edge, so none of them shows inside the window.
                    EXPECT_GE(control.x(), window.width()) << outside;
                }
                const auto& hint = window.control<QLabel>("透明标签4");
                EXPECT_EQ(hint.text(), "  【请直接修改用户名】 输入原密码后再修改新密码\r\n");
                // The label must be at least as tall as its text needs at its current width.
                // Otherwise the second line would be cut off.
                EXPECT_GE(hint.height(), hint.heightForWidth(hint.width()));  // both lines show
                for (const char* password : {"编辑框2", "新密码框", "确认密码框"})
                    EXPECT_EQ(window.control<QLineEdit>(password).echoMode(), QLineEdit::Password) << password;
            },
            open);
        EXPECT_TRUE(modal);
    }
    // Opening twice and cancelling each time shows no message and leaves the stored user
    // unchanged.
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_EQ(storedUser(), templateUser);
}

// Each refused attempt names what is wrong and keeps every box as typed.
TEST_F(UserInfoWindow, ChecksRunInOrderAndARefusalKeepsEveryBox)
{
    const struct {
        const char* what;
        Typing typing;
        QString message;
        // A rival connection changes the database between typing and OK, so the window's own query
        // or update sees the change.
        const char* meddle = nullptr;  // run on a connection of its own before 确定
        std::optional<QStringList> stored = std::nullopt;  // none: the template's user
        const char* undo = nullptr;  // after 确定: a diary with a trigger opens no more
    } cases[] = {
        {"no name", {"", "8", "9", "9"}, Incomplete},
        {"no new password", {"砚舟", "8", "", "9"}, Incomplete},
        {"no confirmation", {"砚舟", "8", "9", ""}, Incomplete},
        {"empty name before a wrong old password", {"", "7", "9", "9"}, Incomplete},
        {"old password never typed", {"砚舟", std::nullopt, "9", "9"}, Mismatch},
        {"wrong old password", {"砚舟", "7", "9", "9"}, Mismatch},
        {"new passwords differ in case", {"砚舟", "8", "Abc", "abc"}, Mismatch},
        {"new passwords differ by a blank", {"砚舟", "8", "9 ", "9"}, Mismatch},
        {"name of 256 characters", {QString(256, QChar(u'砚')), "8", "9", "9"}, BadName},
        {"name with a tab", {"砚\t舟", "8", "9", "9"}, BadName},
        {"name with a line break", {"砚舟\r\n", "8", "9", "9"}, BadName},
        {"the engine refuses the change", {"新名字", "8", "9", "9"}, QStringLiteral("修改失败"),
         "create trigger refuse before update on 用户 begin select raise(abort, 'no'); end", std::nullopt,
         "drop trigger refuse"},
        {"the user is gone meanwhile", {"新名字", "8", "9", "9"}, QStringLiteral("修改失败"), "delete from 用户",
         QStringList{}},
    };
    const auto onAConnectionOfItsOwn = [&](const char* statement) {
        store::Database other;
        ASSERT_TRUE(other.open(diary.file("rj.fdb"), "admin", {}));
        // Inside the lambda, a failed ASSERT returns only from the lambda, so the test goes on to
        // click OK anyway.
        ASSERT_TRUE(other.execute(statement));
    };
    // The case order traces the check order. An empty name beats a wrong old password ("7") and
    // gives Incomplete. An untyped old password is not a completeness failure; it gives Mismatch.
    // 256 characters are refused, while the success test accepts 255.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().messages.clear();
        QStringList typed;
        QStringList afterwards;
        bool destroyed = true;
        withWindow([&](rt::Form& window) {
            type(window, c.typing);
            typed = boxTexts(window);
            if (c.meddle)
                onAConnectionOfItsOwn(c.meddle);
            clickOk(window);
            destroyed = window.isDestroyed();
            // Read after the click: a refusal must leave all seven boxes, the digest boxes
            // included, exactly as they were typed.
            afterwards = boxTexts(window);
            if (c.undo)
                onAConnectionOfItsOwn(c.undo);
        });
        EXPECT_FALSE(destroyed);
        EXPECT_EQ(afterwards, typed);
        ASSERT_EQ(platform().messages.size(), 1);
        const rt::MessageBoxRequest& shown = platform().messages[0];
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.buttons, rt::MsgButtons::Ok);
        // Only the mismatch message comes without an icon and with an empty title. Every other
        // refusal uses the information icon and the titled box.
        EXPECT_EQ(shown.icon, c.message == Mismatch ? rt::MsgIcon::None : rt::MsgIcon::Information);
        EXPECT_EQ(shown.title, c.message == Mismatch ? "" : "提示");
        // Stored is empty in the "user is gone" case because the delete is never undone. The
        // engine refusal leaves the template user, since its trigger aborts the update.
        EXPECT_EQ(storedUser(), c.stored.value_or(templateUser));
    }
}

TEST_F(UserInfoWindow, SuccessStoresTheNameAsTypedAndTheConfirmedPasswordsDigest)
{
    // The cases run in order over one diary. Case two's old password is case one's new one, "新密码",
    // and case three's is case two's, "abcd".
    const struct {
        const char* what;
        std::function<void(rt::Form&)> typeIn;
        QString name;
        QString password;
    } cases[] = {
        {"an apostrophe, the confirmation typed first",
         [](rt::Form& w) {
             // The confirmation is typed while the new password box is still empty, and the new
             // password is filled in afterwards. Passwords are compared only at OK, so the typing
             // order does not matter.
             type(w, {"O'Brien 的日记", "8", "", "新密码"});
             w.control<QLineEdit>("新密码框").setText("新密码");
         },
         "O'Brien 的日记", "新密码"},
        {"the new password corrected after the confirmation",
         [](rt::Form& w) {
             type(w, {"砚舟", "新密码", "abc", "abcd"});
             // "abc" is corrected to "abcd" to match the confirmation, so the digest stored is
             // that of "abcd".
             w.control<QLineEdit>("新密码框").setText("abcd");
         },
         "砚舟", "abcd"},
        {"a name of 255 characters, the same password again",
         [](rt::Form& w) { type(w, {QString(255, QChar(u'砚')), "abcd", "abcd", "abcd"}); },
         QString(255, QChar(u'砚')), "abcd"},
    };
    // Each case logs in with the password the one before stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().messages.clear();
        bool destroyed = false;
        withWindow([&](rt::Form& window) {
            c.typeIn(window);
            clickOk(window);
            destroyed = window.isDestroyed();
        });
        EXPECT_TRUE(destroyed);
        ASSERT_EQ(platform().messages.size(), 1);
        EXPECT_EQ(platform().messages[0].text, "修改成功");
        EXPECT_EQ(platform().messages[0].title, "提示");
        EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::Information);
        // The id stays 22, and the name, apostrophe included, is stored exactly as typed.
        EXPECT_EQ(storedUser(), (QStringList{"22", c.name, accounts::digestPassword(c.password)}));
    }
    // The main window keeps the name of this run.
    EXPECT_EQ(main().control<QLabel>("透明标签8").text(), "砚舟日记本");
}

TEST_F(UserInfoWindow, CancelAfterTypingStoresNothing)
{
    bool destroyed = false;
    withWindow([&](rt::Form& window) {
        type(window, {"别的名字", "8", "9", "9"});
        // This cancel destroys the window inside `act`, so withWindow's own cancel click is
        // skipped.
        QTest::mouseClick(&window.control<QPushButton>("超级按钮2"), Qt::LeftButton);
        destroyed = window.isDestroyed();
    });
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_EQ(storedUser(), templateUser);
}

}  // namespace
