/*
 * Runs the user-information window. On creation it opens the diary, lists every user, and loads
 * the selected user's name and stored digest. The old-password and confirmation boxes are digested
 * on each change. OK checks the fields, checks the old password against the stored digest, checks
 * the name's form, and then updates the selected user by its 编号. Record sets opened here last for
 * one call only; the list's item values carry each user's 编号 from one call to the next.
 */
#include "accounts/handlers/UserInfoWindow.h"

#include "accounts/PasswordDigest.h"
#include "accounts/handlers/UserStatements.h"
#include "diary/DiaryContext.h"
#include "forms/Forms.h"
#include "forms/UserInfoWindowView.h"
#include "runtime/Form.h"
#include "runtime/platform/Messages.h"
#include "store/Database.h"
#include "store/DiaryDatabase.h"
#include "store/ScopedRecordSet.h"

namespace accounts {

namespace {

// The column 用户名 holds up to this many characters.
constexpr int MaxUserNameLength = 255;

rt::Form& userInfoWindow(const diary::DiaryContext& diary)
{
    return *diary.window(QStringLiteral("UserInfoWindow"));
}

bool isStorableUserName(const QString& name)
{
    // This counts code points, not UTF-16 units, so a character outside the basic plane counts
    // once; a name of 256 characters is refused.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() > MaxUserNameLength)
        return false;
    for (uint c : characters) {
        // Any control character, such as a newline or a tab, makes the name unstorable.
        if (QChar::category(char32_t(c)) == QChar::Other_Control)
            return false;
    }
    return true;
}

void fillUserList(diary::DiaryContext& diary)
{
    rt::Form& window = userInfoWindow(diary);
    store::Database& db = diary.database(window);
    rt::ReportList& list = forms::UserInfoWindowView(window).users;
    const int users = diary.globals.userRecordSet;
    list.clearRows();
    db.firstRow(users);
    for (int n = 0; !db.atEnd(users); ++n, db.nextRow(users)) {
        // The row label is the 1-based position, e.g. "1" for the first user. The row's value is
        // the user's 编号, which loadSelectedUser and storeUser read back.
        const int row = list.appendRow(QString::number(n + 1), db.field(users, "编号").toLongLong());
        list.setCell(row, 1, db.field(users, "用户名").toString());
        // The third column shows the stored digest, not the password.
        list.setCell(row, 2, db.field(users, "密码").toString());
    }
}

void reloadUserList(diary::DiaryContext& diary)
{
    // The set holds all users only for this call and closes when the function returns.
    const store::ScopedRecordSet users(diary.database(userInfoWindow(diary)), diary.globals.userRecordSet,
                                       statements::AllUsers);
    fillUserList(diary);
}

void loadSelectedUser(diary::DiaryContext& diary)
{
    rt::Form& window = userInfoWindow(diary);
    const forms::UserInfoWindowView view(window);
    const int selected = view.users.currentRow();
    // With no selected row, the fields keep whatever they hold.
    if (selected < 0)
        return;
    store::Database& db = diary.database(window);
    const store::ScopedRecordSet set(db, diary.globals.userRecordSet, statements::UserById,
                                     {view.users.itemValue(selected)});
    const int user = set.handle();
    db.firstRow(user);
    if (!db.atEnd(user)) {
        view.userName.setText(db.field(user, "用户名").toString());
        view.newPassword.setText(db.field(user, "密码").toString());
        // storedDigest is what the OK handler compares the old password's digest against.
        view.storedDigest.setText(db.field(user, "密码").toString());
    }
}

void onUserInfoWindowCreated(diary::DiaryContext& diary)
{
    rt::Form& window = userInfoWindow(diary);
    store::openDiaryDatabase(diary.database(window), diary.programFolder);
    reloadUserList(diary);
    loadSelectedUser(diary);
    const forms::UserInfoWindowView view(window);
    view.users.selectRow(0);
    // loadSelectedUser put the stored digest there.
    view.newPassword.clear();
}

bool storeUser(diary::DiaryContext& diary, const rt::Form& window)
{
    const forms::UserInfoWindowView view(window);
    const int selected = view.users.currentRow();
    if (selected < 0)
        return false;
    store::Database& db = diary.database(window);
    // The update writes the digest of the confirmation box, which by then equals the new password.
    // It succeeds only when exactly one row changed; a 编号 no longer in the table gives 0 changes
    // and false.
    return db.execute(statements::UpdateUser,
                      {view.userName.text(), view.newPasswordDigest.text(), view.users.itemValue(selected)}) &&
           db.changes() == 1;
}

void onUserInfoOkButtonClicked(diary::DiaryContext& diary)
{
    rt::Form& window = userInfoWindow(diary);
    const forms::UserInfoWindowView view(window);
    const QString name = view.userName.text();
    const QString password = view.newPassword.text();
    const QString confirmation = view.confirmation.text();
    // The checks run in order: all fields filled; new password equal to the confirmation and the
    // old password matching; the name storable; then the update. The first check that fails shows
    // its message and keeps the window open.
    if (name.isEmpty() || password.isEmpty() || confirmation.isEmpty()) {
        rt::showInfo(diary.platform, QStringLiteral("请输入完整信息！"));
        return;
    }
    if (password != confirmation || view.oldPasswordDigest.text() != view.storedDigest.text()) {
        diary.platform.messageBox({QStringLiteral("新密码不一致或原密码错误"), {}, rt::MsgIcon::None, rt::MsgButtons::Ok});
        return;
    }
    if (!isStorableUserName(name)) {
        rt::showInfo(diary.platform, QStringLiteral("用户名最多255个字符，且不能含有换行、制表符等控制字符。"));
        return;
    }
    if (!storeUser(diary, window)) {
        rt::showInfo(diary.platform, QStringLiteral("修改失败"));
        return;
    }
    rt::showInfo(diary.platform, QStringLiteral("修改成功"));
    // The window is destroyed only after a successful update.
    window.destroyWindow();
}

}  // namespace

void registerUserInfoHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    // The label on the main window and the tray command both open the same window.
    h.add("onUserSettingsLabelPressed", [&diary] { runUserInfoWindow(diary); });
    h.add("onUserSettingsCommand", [&diary] { runUserInfoWindow(diary); });
    h.add("onUserInfoWindowCreated", [&diary] { onUserInfoWindowCreated(diary); });
    h.add("reloadUserList", [&diary] { reloadUserList(diary); });
    h.add("loadSelectedUser", [&diary] { loadSelectedUser(diary); });
    h.add("onOldPasswordChanged", [&diary] {
        const forms::UserInfoWindowView view(userInfoWindow(diary));
        // The digests follow every change to the two boxes, so OK reads them without hashing
        // again.
        view.oldPasswordDigest.setText(digestPassword(view.oldPassword.text()));
    });
    h.add("onConfirmPasswordChanged", [&diary] {
        const forms::UserInfoWindowView view(userInfoWindow(diary));
        view.newPasswordDigest.setText(digestPassword(view.confirmation.text()));
    });
    h.add("onUserInfoOkButtonClicked", [&diary] { onUserInfoOkButtonClicked(diary); });
    h.add("onUserInfoCancelButtonClicked", [&diary] { userInfoWindow(diary).destroyWindow(); });
}

void runUserInfoWindow(diary::DiaryContext& diary)
{
    diary.runModalWindow(diary.createWindow(forms::userInfoWindow()));
}

}  // namespace accounts
