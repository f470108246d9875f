/*
 * Runs the login window. On creation it opens the diary, keeps the users record set open, and
 * copies the user name and stored digest into the login and main windows. Each change to the
 * password box is digested into the window and into diary.globals. A login attempt compares the
 * typed digest with the stored one, and the window's destruction shows the main window only on a
 * match. When the main window is shown, it checks its stored digest against
 * globals.typedPasswordDigest again and destroys itself on a mismatch. runLoginWindow creates the
 * window and runs it modally.
 */
#include "accounts/handlers/LoginWindow.h"

#include "accounts/PasswordDigest.h"
#include "accounts/handlers/UserStatements.h"
#include "diary/DiaryContext.h"
#include "forms/Forms.h"
#include "forms/LoginWindowView.h"
#include "forms/MainWindowControls.h"
#include "runtime/Form.h"
#include "store/Database.h"
#include "store/DiaryDatabase.h"
#include "store/DiaryFileCheck.h"
#include "store/ScopedRecordSet.h"

#include <QDir>

#include <memory>
#include <optional>

namespace accounts {

namespace {

QString fieldText(store::Database& db, int recordSet, const QString& column)
{
    // Reads the column from the record set's current row, as text.
    return db.field(recordSet, column).toString();
}

// What keeps every password out, said instead of "wrong password": the
// diary could not be opened (among the reasons, it has no user who can log
// in), or its users could not be read.
std::optional<QString> loginTrouble(diary::DiaryContext& diary, const rt::Form& login)
{
    store::Database& db = diary.database(login);
    const QString file = QDir::toNativeSeparators(store::diaryDatabasePath(diary.programFolder));
    if (!db.isOpen()) {
        // A file the program cannot use as its diary says why.
        const store::DiaryFileVerdict verdict = store::checkDiaryTables(store::diaryDatabasePath(diary.programFolder));
        const QString why = verdict.state == store::DiaryFileState::NotADiary
                                ? verdict.problem + QStringLiteral("。")
                                : QStringLiteral("该文件已损坏、无法读取，或正被其他程序使用。");
        return QStringLiteral("无法打开日记文件：%1\n%2请检查该文件，或点击“退 出”。").arg(file, why);
    }
    // Here the database is open but has no users record set, so the message points to another
    // program rather than to the file.
    if (diary.globals.loginRecordSet == store::Database::NoRecordSet)
        return QStringLiteral("无法读取日记文件中的用户：%1\n该文件可能正被其他程序使用。请稍后再启动，或点击“退 出”。").arg(file);
    return std::nullopt;
}

// Every attempt checks the users again, so the set stays open while the
// window lives and closes when it is destroyed.
int keepUntilDestroyed(rt::Form& window, store::ScopedRecordSet set)
{
    const int handle = set.handle();
    // The shared optional lets the connected lambda own the set. reset() closes the set when
    // windowDestroyed fires, and the returned handle stays usable until then.
    auto kept = std::make_shared<std::optional<store::ScopedRecordSet>>(std::move(set));
    QObject::connect(&window, &rt::Form::windowDestroyed, &window, [kept] { kept->reset(); });
    return handle;
}

void showLoginTrouble(diary::DiaryContext& diary, const QString& text)
{
    diary.platform.messageBox({text, QStringLiteral("提示"), rt::MsgIcon::Stop, rt::MsgButtons::Ok});
}

void onLoginWindowCreated(diary::DiaryContext& diary)
{
    rt::Form& login = *diary.window(QStringLiteral("LoginWindow"));
    // The file is first made sure to exist. If opening fails, the fields stay empty and
    // loginTrouble below shows why.
    store::ensureDatabaseFile(diary.platform, diary.programFolder);
    store::Database& db = diary.database(login);
    if (store::openDiaryDatabase(db, diary.programFolder)) {
        const int users = keepUntilDestroyed(
            login, store::ScopedRecordSet(db, diary.globals.loginRecordSet, statements::AllUsers));
        const forms::LoginWindowView view(login);
        view.userName.setText(fieldText(db, users, "用户名"));
        view.storedDigest.setText(fieldText(db, users, "密码"));
        if (rt::Form* main = diary.mainWindow()) {
            const forms::MainWindowControls mainControls(*main);
            // The main window also gets the stored digest, because onMainWindowShown compares
            // against it.
            mainControls.storedDigest.setText(fieldText(db, users, "密码"));
            mainControls.userNameLabel.setText(view.userName.text() + "日记本");
        }
    }
    if (const std::optional<QString> trouble = loginTrouble(diary, login))
        showLoginTrouble(diary, *trouble);
}

void onLoginPasswordChanged(diary::DiaryContext& diary)
{
    const forms::LoginWindowView view(*diary.window(QStringLiteral("LoginWindow")));
    // This runs on every change, so the digest always follows the text. The copy in globals
    // outlives the login window and is what the main window's gate reads.
    view.typedDigest.setText(digestPassword(view.password.text()));
    diary.globals.typedPasswordDigest = view.typedDigest.text();
}

void attemptLogin(diary::DiaryContext& diary)
{
    rt::Form& login = *diary.window(QStringLiteral("LoginWindow"));
    const forms::LoginWindowView view(login);
    if (const std::optional<QString> trouble = loginTrouble(diary, login)) {
        showLoginTrouble(diary, *trouble);
        view.password.setText(QString());
        return;
    }
    // An empty name or password is refused, whatever the digests say.
    const bool ok = !view.userName.text().isEmpty() && !view.password.text().isEmpty() &&
                    view.typedDigest.text() == view.storedDigest.text();
    if (ok) {
        login.destroyWindow();
        return;
    }
    diary.platform.messageBox({QStringLiteral("密码错误，请重新输入"), {}, rt::MsgIcon::None, rt::MsgButtons::Ok});
    // The password box is cleared after each failure, so the next attempt starts from an empty
    // box.
    view.password.setText(QString());
}

void onLoginExitButtonClicked(diary::DiaryContext& diary)
{
    diary.window(QStringLiteral("LoginWindow"))->destroyWindow();
    if (rt::Form* main = diary.mainWindow())
        main->destroyWindow();
}

void onLoginWindowDestroying(diary::DiaryContext& diary)
{
    const forms::LoginWindowView view(*diary.window(QStringLiteral("LoginWindow")));
    rt::Form* main = diary.mainWindow();
    // Any destruction with unmatched digests, such as through the exit button, leaves the main
    // window hidden.
    if (main && view.typedDigest.text() == view.storedDigest.text())
        main->show();
}

// The login gate: the main window shows only to the one who typed the password.
void onMainWindowShown(diary::DiaryContext& diary)
{
    rt::Form* main = diary.mainWindow();
    if (forms::MainWindowControls(*main).storedDigest.text() != diary.globals.typedPasswordDigest.value_or(QString()))
        main->destroyWindow();
}

}  // namespace

void registerLoginHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    h.add("onLoginWindowCreated", [&diary] { onLoginWindowCreated(diary); });
    h.add("onLoginPasswordChanged", [&diary] { onLoginPasswordChanged(diary); });
    // Key 13 is the code of Enter, so pressing Enter in the password box attempts a login.
    h.add("onLoginPasswordKeyDown", [&diary](const rt::EventArgs& args) {
        if (args.key == 13)
            attemptLogin(diary);
    });
    h.add("attemptLogin", [&diary] { attemptLogin(diary); });
    h.add("onLoginExitButtonClicked", [&diary] { onLoginExitButtonClicked(diary); });
    // The close query always answers false.
    h.addCloseQuery("onLoginWindowCloseQuery", [] { return false; });
    h.add("onLoginWindowDestroying", [&diary] { onLoginWindowDestroying(diary); });
    h.add("onMainWindowShown", [&diary] { onMainWindowShown(diary); });
}

void runLoginWindow(diary::DiaryContext& diary, const std::function<void(rt::Form& login)>& beforeShowing)
{
    rt::Form* login = diary.createWindow(forms::loginWindow());
    // beforeShowing sees the window after it is created and before the modal run starts.
    if (beforeShowing)
        beforeShowing(*login);
    diary.runModalWindow(login);
}

}  // namespace accounts
