// Changing the user name and password through the real program, then
// starting it again: the new name shows and only the new password logs in.

#include "DiaryHarness.h"

#include "app/ProgramMain.h"
#include "runtime/Form.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Chinese text arrives whole from the input method; QTest types only Latin-1.
void commitFromInputMethod(QLineEdit& box, const QString& text)
{
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&box, &commit);
}

TEST(UserSettingsRoad, NewNameAndPasswordTakeEffectAtTheNextStart)
{
    DiaryHarness diary;

    // First run: log in with the template's password and change both.
    bool changed = false;
    diary.whenLoginShows([](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
    diary.whenMainShows([&](rt::Form& main) {
        diary.whenWindowShows("UserInfoWindow", [&](rt::Form& window) {
            commitFromInputMethod(window.control<QLineEdit>("新用户名框"), "墨香");
            QTest::keyClicks(&window.control<QLineEdit>("编辑框2"), "8");
            QTest::keyClicks(&window.control<QLineEdit>("新密码框"), "ink 2026");
            QTest::keyClicks(&window.control<QLineEdit>("确认密码框"), "ink 2026");
            QTest::mouseClick(&window.control<QPushButton>("超级按钮1"), Qt::LeftButton);
            changed = window.isDestroyed();
            if (!changed)
                QTest::mouseClick(&window.control<QPushButton>("超级按钮2"), Qt::LeftButton);
        });
        QTest::mouseClick(&main.control<QLabel>("透明标签5"), Qt::LeftButton);
        EXPECT_EQ(main.control<QLabel>("透明标签8").text(), "砚舟日记本");
        main.close();
    });
    ASSERT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    ASSERT_TRUE(changed);
    EXPECT_EQ(diary.platform.messageTexts(), QStringList{"修改成功"});

    // Second run: the old password is refused, the new one lets in.
    diary.platform.messages.clear();
    QString loginName;
    QString panelName;
    diary.whenLoginShows([&](rt::Form& login) {
        loginName = login.control<QLineEdit>("用户名框").text();
        DiaryHarness::typePasswordAndEnter(login, "8");
        DiaryHarness::typePasswordAndEnter(login, "ink 2026");
        if (!login.isDestroyed())  // refused: leave rather than wait forever
            QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
    });
    diary.whenMainShows([&](rt::Form& main) {
        panelName = main.control<QLabel>("透明标签8").text();
        main.close();
    });
    ASSERT_EQ(app::programMain(diary.platform, diary.folder()), 0);
    EXPECT_EQ(loginName, "墨香");
    EXPECT_EQ(panelName, "墨香日记本");
    EXPECT_EQ(diary.platform.messageTexts(), QStringList{"密码错误，请重新输入"});
}

}  // namespace
