// The copies that keep the diary safe, through the real handlers: the backup
// rj.bak at every end of the program, and the tray menu's export, import and
// restore, on real files in the program folder.

#include "AbandonedTemporary.h"
#include "EntryFixture.h"
#include "UnusableDiaries.h"

#include "app/ProgramMain.h"
#include "runtime/controls/Toolbar.h"
#include "runtime/core/WholeFile.h"
#include "store/DiaryDatabase.h"
#include "store/DiaryFileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString HelpTitle = QStringLiteral("砚舟日记帮助");
const QString Export = QStringLiteral("导出数据(备份)");
const QString Import = QStringLiteral("导入数据(恢复)");
const QString Restore = QStringLiteral("还原(前次使用时)");

// The titles of a diary file's entries, read through a connection of our own.
QStringList titlesIn(const QString& path)
{
    store::Database db;
    if (!db.open(path, "admin", {}))
        return {"(unreadable)"};
    QStringList titles;
    const int rows = db.query("select 标题 from rj order by 编号");
    for (; !db.atEnd(rows); db.nextRow(rows))
        titles << db.field(rows, "标题").toString();
    return titles;
}

// A diary from the template holding one more entry, `title`.
void writeDiary(const QString& path, const QString& title)
{
    ASSERT_TRUE(rt::writeFileWhole(path, store::databaseTemplate()));
    store::Database db;
    ASSERT_TRUE(db.open(path, "admin", {}));
    ASSERT_TRUE(db.execute("insert into rj (标题, 内容) values (?, ?)", {title, "<P>" + title + "</P>"}));
}

class DiaryCopies : public EntryFixture {
protected:
    QString file(const QString& name) const { return diary.file(name); }
    QByteArray bytes(const QString& name) const { return rt::readWholeFile(file(name)).value_or("(missing)"); }
    void save(const QString& title)
    {
        writeEntry(title, "<P>" + title + "</P>");
        click("保存按钮");
        ASSERT_EQ(platform().messageTexts().last(), "日记保存成功");
        platform().messages.clear();
    }
    // Starts the program again in the same folder and logs in.
    void restart()
    {
        diary.startAndLogIn();
        platform().messages.clear();
    }
    void expectOnlyMessage(const QString& text, rt::MsgIcon icon, const QString& title = {})
    {
        ASSERT_EQ(platform().messageTexts(), QStringList{text});
        EXPECT_EQ(platform().messages[0].icon, icon);
        EXPECT_EQ(platform().messages[0].title, title);
        EXPECT_EQ(platform().messages[0].buttons, rt::MsgButtons::Ok);
    }
    // A warning that names the file it is about.
    void expectRefusalNaming(const QString& path)
    {
        ASSERT_EQ(platform().messages.size(), 1) << platform().messageTexts().join("|").toStdString();
        EXPECT_TRUE(platform().messages[0].text.endsWith(path)) << platform().messages[0].text.toStdString();
        EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::Warning);
        platform().messages.clear();
    }

    QTemporaryDir elsewhere;  // the user's own folder for exports and imports
};

TEST_F(DiaryCopies, ExportWritesASoundCopyAndSaysSoOrNamesTheFileItCouldNotWrite)
{
    save("出游");
    const QString copy = elsewhere.filePath("diary copy.fdb");
    platform().saveFileAnswers = {copy};
    trayMenu(Export);
    expectOnlyMessage("数据导出成功!", rt::MsgIcon::None);
    EXPECT_EQ(platform().fileDialogs.last().filter, "*.fdb|*.fdb");
    EXPECT_EQ(titlesIn(copy), (QStringList{HelpTitle, "出游"}));
    EXPECT_EQ(store::checkDiaryFile(copy).state, store::DiaryFileState::Good);

    // A name without an extension gets ".fdb", so the import dialog shows it;
    // an existing file under the new name is replaced only when the user says so.
    platform().messages.clear();
    platform().saveFileAnswers = {elsewhere.filePath("plain")};
    trayMenu(Export);
    expectOnlyMessage("数据导出成功!", rt::MsgIcon::None);
    EXPECT_EQ(titlesIn(elsewhere.filePath("plain.fdb")), (QStringList{HelpTitle, "出游"}));
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("plain")));
    for (const rt::MsgResult answer : {rt::MsgResult::No, rt::MsgResult::Yes}) {
        rt::writeFileWhole(elsewhere.filePath("plain.fdb"), "an older export");
        platform().messages.clear();
        platform().messageAnswers = {answer};
        platform().saveFileAnswers = {elsewhere.filePath("plain")};
        trayMenu(Export);
        ASSERT_FALSE(platform().messages.isEmpty());
        EXPECT_TRUE(platform().messages[0].text.contains(elsewhere.filePath("plain.fdb")));
        EXPECT_EQ(platform().messages[0].buttons, rt::MsgButtons::YesNo);
        EXPECT_EQ(rt::readWholeFile(elsewhere.filePath("plain.fdb")) == "an older export", answer == rt::MsgResult::No);
    }

    // The diary and its backup, under any of their names, are never replaced
    // by an export, nor is a path into a missing folder written.
    writeDiary(file("rj.bak"), "备份");
    const QByteArray diaryBytes = bytes("rj.fdb");
    const QByteArray backupBytes = bytes("rj.bak");
    ASSERT_TRUE(QFile::link(file("rj.fdb"), elsewhere.filePath("link.fdb")));
    ASSERT_EQ(::link(QFile::encodeName(file("rj.bak")).constData(),
                     QFile::encodeName(elsewhere.filePath("hard.fdb")).constData()), 0);
    for (const QString& target : {elsewhere.filePath("gone/x.fdb"), file("rj.fdb"), file("rj.bak"), file("rj"),
                                  elsewhere.filePath("link.fdb"), elsewhere.filePath("hard.fdb")}) {
        platform().messages.clear();
        platform().saveFileAnswers = {target};
        trayMenu(Export);
        expectRefusalNaming(target.endsWith("/rj") ? target + ".fdb" : target);
    }
    EXPECT_EQ(bytes("rj.bak"), backupBytes);
    platform().saveFileAnswers.clear();  // cancelled
    trayMenu(Export);
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_EQ(bytes("rj.fdb"), diaryBytes);
    EXPECT_FALSE(main().isDestroyed());
}

TEST_F(DiaryCopies, ImportRefusesAnythingButADiaryAndChangesNothing)
{
    save("留下");
    const QByteArray diaryBytes = bytes("rj.fdb");
    const QByteArray templateBytes = store::databaseTemplate();
    const QString picture = elsewhere.filePath("photo.fdb");
    rt::writeFileWhole(picture, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(2000, '\x11'));
    const QString truncated = elsewhere.filePath("truncated.fdb");
    rt::writeFileWhole(truncated, templateBytes.left(templateBytes.size() / 3));
    const QString foreign = elsewhere.filePath("notes.fdb");
    writeDiary(foreign, "x");
    {
        store::Database db;
        ASSERT_TRUE(db.open(foreign, "admin", {}));
        ASSERT_TRUE(db.execute("drop table 用户"));
    }
    const QString link = elsewhere.filePath("link.fdb");
    ASSERT_TRUE(QFile::link(file("rj.fdb"), link));

    for (const QString& source : {picture, truncated, foreign, file("rj.fdb"), link}) {
        platform().openFileAnswers = {source};
        trayMenu(Import);
        expectRefusalNaming(source);
        EXPECT_EQ(bytes("rj.fdb"), diaryBytes);
        ASSERT_FALSE(main().isDestroyed());
    }
    trayMenu(Import);  // cancelled
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_EQ(platform().fileDialogs.last().filter, "*.fdb|*.fdb");
    // The diary goes on working on its file.
    click("刷新按钮");
    EXPECT_EQ(listedTitles(), (QStringList{HelpTitle, "留下"}));
    save("之后");
    EXPECT_EQ(titlesIn(file("rj.fdb")), (QStringList{HelpTitle, "留下", "之后"}));
}

// An import or a restore puts in place a diary the program can use, or
// nothing: a file it would lose entries in (a trigger, a view, ids that are
// not its integers), one no one could log in to, or one with a damaged page
// is refused with a message that says what is wrong.
TEST_F(DiaryCopies, ImportAndRestoreRefuseADiaryTheProgramCannotUseAndSayWhy)
{
    save("留下");
    const QByteArray diaryBytes = bytes("rj.fdb");
    struct Source {
        QString path;
        QString named;
    };
    QList<Source> sources;
    for (const UnusableDiary& unusable : unusableDiaries()) {
        const QString path = elsewhere.filePath(QStringLiteral("unusable%1.fdb").arg(sources.size()));
        writeDiary(path, "导入的");
        ASSERT_TRUE(changeDatabase(path, unusable.statements)) << unusable.what;
        sources.append({path, unusable.named});
    }
    const QString torn = elsewhere.filePath("torn.fdb");
    writeDiary(torn, "导入的");
    rt::writeFileWhole(torn, withLastPageOfNoise(rt::readWholeFile(torn).value()));
    sources.append({torn, "已损坏"});

    const auto expectRefusal = [&](const Source& source, const QString& shownPath) {
        ASSERT_EQ(platform().messages.size(), 1) << source.path.toStdString();
        const rt::MessageBoxRequest shown = platform().messages[0];
        EXPECT_TRUE(shown.text.contains(source.named) && shown.text.endsWith(shownPath)) << shown.text.toStdString();
        EXPECT_EQ(shown.title, "提示");
        platform().messages.clear();
        EXPECT_TRUE(bytes("rj.fdb") == diaryBytes);
    };
    for (const Source& source : sources) {
        platform().openFileAnswers = {source.path};
        trayMenu(Import);
        expectRefusal(source, source.path);
        ASSERT_FALSE(main().isDestroyed());
    }
    for (const Source& source : {sources.front(), sources.back()}) {
        ASSERT_TRUE(rt::writeFileWhole(file("rj.bak"), rt::readWholeFile(source.path).value()));
        trayMenu(Restore);
        expectRefusal(source, file("rj.bak"));
        ASSERT_FALSE(main().isDestroyed());
    }
    // The diary goes on working on its file, and a save keeps every entry.
    save("之后");
    EXPECT_EQ(titlesIn(file("rj.fdb")), (QStringList{HelpTitle, "留下", "之后"}));
}

TEST_F(DiaryCopies, AGoodImportReplacesTheDiaryEndsTheProgramAndTheNextStartShowsIt)
{
    const QString source = elsewhere.filePath("from the old computer.fdb");
    writeDiary(source, "导入的");
    const QByteArray sourceBytes = rt::readWholeFile(source).value();
    save("本机的");
    platform().openFileAnswers = {source};
    trayMenu(Import);
    expectOnlyMessage("数据导入成功!重新启动日记生效！", rt::MsgIcon::None);
    EXPECT_TRUE(main().isDestroyed());
    EXPECT_EQ(titlesIn(file("rj.fdb")), (QStringList{HelpTitle, "导入的"}));
    // The end that followed wrote the imported diary as the backup.
    EXPECT_EQ(titlesIn(file("rj.bak")), (QStringList{HelpTitle, "导入的"}));
    EXPECT_EQ(rt::readWholeFile(source).value(), sourceBytes);

    restart();
    click("刷新按钮");
    EXPECT_EQ(listedTitles(), (QStringList{HelpTitle, "导入的"}));
}

TEST_F(DiaryCopies, RestoreTakesTheDiaryBackToTheLastEndAndTwiceStaysThere)
{
    trayMenu(Restore);  // the first run: no rj.bak yet
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_FALSE(main().isDestroyed());

    save("第一天");
    main().close();  // Alt+F4
    EXPECT_EQ(titlesIn(file("rj.bak")), (QStringList{HelpTitle, "第一天"}));

    for (int run = 0; run < 2; ++run) {
        restart();
        save("第二天");
        trayMenu(Restore);
        expectOnlyMessage("已成功还原到上次的数据，请重新启动日记本！", rt::MsgIcon::Information, "提示");
        EXPECT_TRUE(main().isDestroyed());
        EXPECT_EQ(titlesIn(file("rj.fdb")), (QStringList{HelpTitle, "第一天"})) << run;
        EXPECT_EQ(titlesIn(file("rj.bak")), (QStringList{HelpTitle, "第一天"})) << run;
    }
    restart();
    click("刷新按钮");
    EXPECT_EQ(listedTitles(), (QStringList{HelpTitle, "第一天"}));
}

TEST_F(DiaryCopies, ADamagedBackupIsRefusedAndTheDiaryStays)
{
    const QByteArray templateBytes = store::databaseTemplate();
    rt::writeFileWhole(file("rj.bak"), templateBytes.left(templateBytes.size() - 4096));
    save("保留");
    trayMenu(Restore);
    expectRefusalNaming(file("rj.bak"));
    EXPECT_FALSE(main().isDestroyed());
    EXPECT_EQ(titlesIn(file("rj.fdb")), (QStringList{HelpTitle, "保留"}));
}

// 导出Word writes at any name the user picks, but never over the diary or
// its backup: not under their own names, nor through a link to them.
TEST_F(DiaryCopies, ADocExportNeverReplacesTheDiaryOrItsBackup)
{
    save("正文");
    main().close();  // writes rj.bak
    restart();
    const QByteArray diaryBytes = bytes("rj.fdb");
    const QByteArray backupBytes = bytes("rj.bak");
    ASSERT_TRUE(QFile::link(file("rj.fdb"), elsewhere.filePath("link.doc")));
    ASSERT_TRUE(QFile::link(file("rj.bak"), elsewhere.filePath("backup link.doc")));
    ASSERT_EQ(::link(QFile::encodeName(file("rj.fdb")).constData(),
                     QFile::encodeName(elsewhere.filePath("hard.doc")).constData()), 0);
    for (const QString& target : {file("rj.fdb"), file("rj.bak"), elsewhere.filePath("link.doc"),
                                  elsewhere.filePath("backup link.doc"), elsewhere.filePath("hard.doc")}) {
        platform().saveFileAnswers = {target};
        toolbar(21);
        expectRefusalNaming(target);
    }
    EXPECT_EQ(bytes("rj.fdb"), diaryBytes);
    EXPECT_EQ(bytes("rj.bak"), backupBytes);
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("link.doc")).isSymLink());
    click("刷新按钮");
    EXPECT_EQ(listedTitles(), (QStringList{HelpTitle, "正文"}));

    platform().saveFileAnswers = {elsewhere.filePath("entry.doc")};
    toolbar(21);
    EXPECT_TRUE(platform().messages.isEmpty());
    EXPECT_TRUE(rt::readWholeFile(elsewhere.filePath("entry.doc")).value_or("").contains("<BODY"));
}

// Files and their modes, in a folder.
QMap<QString, mode_t> modesIn(const QString& folder)
{
    QMap<QString, mode_t> modes;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        struct stat info {};
        if (::stat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &info) == 0)
            modes[name] = info.st_mode & 07777;
    }
    return modes;
}

// Under the usual umask 022 every file the program writes is its owner's
// alone, and a diary or backup that others could read is made so at start.
TEST(PrivateFiles, EveryFileThatHoldsTheDiaryIsTheOwnersAlone)
{
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir elsewhere;
    {
        DiaryHarness diary;
        diary.startAndLogIn();
        diary.platform.saveFileAnswers = {elsewhere.filePath("entry.doc")};
        QTest::mouseClick(diary.main().control<rt::Toolbar>("工具条1").button(21), Qt::LeftButton);
        diary.platform.saveFileAnswers = {elsewhere.filePath("export")};
        diary.platform.menuChoices.push_back(Export);
        diary.main().popupMenu(diary.platform, "砚舟日记设置");
        diary.main().close();
        const QMap<QString, mode_t> written = modesIn(diary.folder());
        EXPECT_TRUE(written.contains("rj.fdb") && written.contains("rj.bak") && written.contains("Skin.ini"))
            << written.keys().join(" ").toStdString();
        for (auto file = written.begin(); file != written.end(); ++file)
            EXPECT_EQ(file.value(), 0600) << file.key().toStdString();
        EXPECT_EQ(modesIn(elsewhere.path()), (QMap<QString, mode_t>{{"entry.doc", 0600}, {"export.fdb", 0600}}));
    }
    {
        DiaryHarness diary;
        writeDiary(diary.file("rj.fdb"), "旧");
        writeDiary(diary.file("rj.bak"), "旧");
        ::chmod(QFile::encodeName(diary.file("rj.fdb")).constData(), 0644);
        ::chmod(QFile::encodeName(diary.file("rj.bak")).constData(), 0640);
        diary.startAndLogIn();
        const QMap<QString, mode_t> modes = modesIn(diary.folder());
        EXPECT_EQ(modes["rj.fdb"], 0600);
        EXPECT_EQ(modes["rj.bak"], 0600);
        diary.main().close();
    }
    ::umask(umaskBefore);
}

// A copy killed midway leaves a hidden temporary file as large as the
// diary; the next start removes it, but never one that a copy still running
// is writing, nor any hidden file the user keeps in the folder.
TEST(LeftoverCopies, GoAtStartButOneBeingWrittenAndTheUsersOwnFilesStay)
{
    DiaryHarness diary;
    writeDiary(diary.file("rj.fdb"), "日记");
    const QByteArray diaryBytes = rt::readWholeFile(diary.file("rj.fdb")).value();
    const QString killedCopy = abandonedTemporary(diary.file("rj.fdb"), diaryBytes);
    ASSERT_FALSE(killedCopy.isEmpty());
    for (const QString& leftover : {abandonedTemporary(diary.file("rj.bak"), diaryBytes), killedCopy + "-journal",
                                    abandonedTemporary(diary.file("Skin.ini"))})
        ASSERT_TRUE(QFileInfo(leftover).isFile() || rt::writeFileWhole(leftover, diaryBytes)) << leftover.toStdString();
    const QStringList users{".notes.backup", ".diary.latest", ".rj.fdb.backup", ".rj.before", ".bashrc.before",
                            ".notes.backup-journal"};
    for (const QString& name : users)
        ASSERT_TRUE(rt::writeFileWhole(diary.file(name), "the user's own " + name.toUtf8()));
    rt::TemporaryFile running(diary.file("rj.bak"));
    ASSERT_TRUE(running.isOpen());
    diary.startAndLogIn();
    QStringList expected = users;
    expected << QFileInfo(running.path()).fileName();
    expected.sort();
    EXPECT_EQ(QDir(diary.folder()).entryList({".*"}, QDir::Files | QDir::Hidden).join(' ').toStdString(),
              expected.join(' ').toStdString());
    for (const QString& name : users)
        EXPECT_TRUE(rt::readWholeFile(diary.file(name)) == "the user's own " + name.toUtf8()) << name.toStdString();
    diary.main().close();
}

// rj.fdb and rj.bak may be links to a diary kept elsewhere: every copy
// goes to the linked file, and the links stay links.
TEST(LinkedDiary, ImportRestoreAndBackupWriteThroughTheLinks)
{
    QTemporaryDir elsewhere;
    const QString keptDiary = elsewhere.filePath("kept.fdb");
    const QString keptBackup = elsewhere.filePath("kept.bak");
    writeDiary(keptDiary, "链接的日记");
    DiaryHarness diary;
    ASSERT_TRUE(QFile::link(keptDiary, diary.file("rj.fdb")));
    ASSERT_TRUE(QFile::link(keptBackup, diary.file("rj.bak")));  // not there yet
    const auto stillLinks = [&] {
        EXPECT_EQ(QFileInfo(diary.file("rj.fdb")).symLinkTarget(), keptDiary);
        EXPECT_EQ(QFileInfo(diary.file("rj.bak")).symLinkTarget(), keptBackup);
    };
    // One run of the program that picks `item` of the tray menu, if any, and ends.
    const auto run = [&](const QString& item, const QString& source = {}) {
        diary.startAndLogIn();
        diary.platform.openFileAnswers = {source};
        if (!item.isEmpty()) {
            diary.platform.menuChoices.push_back(item);
            diary.main().popupMenu(diary.platform, "砚舟日记设置");
        }
        if (!diary.main().isDestroyed())
            diary.main().close();
    };

    run({});  // the end writes the backup
    stillLinks();
    EXPECT_EQ(titlesIn(keptBackup), (QStringList{HelpTitle, "链接的日记"}));

    const QString source = elsewhere.filePath("imported.fdb");
    writeDiary(source, "导入的");
    run(Import, source);
    stillLinks();
    EXPECT_EQ(titlesIn(keptDiary), (QStringList{HelpTitle, "导入的"}));
    EXPECT_EQ(titlesIn(keptBackup), (QStringList{HelpTitle, "导入的"}));

    writeDiary(keptBackup, "备份的");
    run(Restore);
    stillLinks();
    EXPECT_EQ(titlesIn(keptDiary), (QStringList{HelpTitle, "备份的"}));
    EXPECT_EQ(QDir(diary.folder()).entryList({"rj.*", ".rj.*"}, QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"rj.bak", "rj.fdb"}));
    EXPECT_EQ(QDir(elsewhere.path()).entryList({"kept*", ".kept*"}, QDir::Files | QDir::Hidden),
              (QStringList{"kept.bak", "kept.fdb"}));
}

// Every end of the program, also one at the login window, leaves rj.bak as a
// copy of rj.fdb, unless rj.fdb cannot be read as a diary.
TEST(EveryEnd, WritesTheBackupButADamagedDiaryNeverReplacesIt)
{
    const auto exitAtLogin = [](rt::Form& login) {
        QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
    };
    {
        DiaryHarness diary;
        diary.whenLoginShows(exitAtLogin);
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_EQ(titlesIn(diary.file("rj.bak")), QStringList{HelpTitle});
    }
    {
        // The login gate destroys the main window.
        DiaryHarness diary;
        diary.whenLoginShows([](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
        diary.whenMainShows([](rt::Form& main) {
            main.control<QLineEdit>("编辑框4").setText("someone else's digest");
            main.hide();
            main.show();
        });
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_EQ(titlesIn(diary.file("rj.bak")), QStringList{HelpTitle});
    }
    {
        // A message loop ended by something else still ends through the backup.
        DiaryHarness diary;
        diary.whenLoginShows([](rt::Form& login) { DiaryHarness::typePasswordAndEnter(login, "8"); });
        diary.whenMainShows([](rt::Form&) { QCoreApplication::quit(); });
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_EQ(titlesIn(diary.file("rj.bak")), QStringList{HelpTitle});
    }
    // A diary that cannot be read, or that the program cannot use (no one
    // can log in, a trigger), never replaces the backup.
    const QByteArray templateBytes = store::databaseTemplate();
    const struct {
        const char* what;
        QByteArray diary;
        QStringList statements;
    } unusable[] = {
        {"half a file", templateBytes.left(templateBytes.size() / 2), {}},
        {"a damaged page", withLastPageOfNoise(templateBytes), {}},
        {"a user without a password", templateBytes, {"update 用户 set 密码 = NULL"}},
        {"a trigger", templateBytes, unusableDiaries().front().statements},
    };
    for (const auto& c : unusable) {
        SCOPED_TRACE(c.what);
        DiaryHarness diary;
        writeDiary(diary.file("rj.bak"), "上次的备份");
        const QByteArray backup = rt::readWholeFile(diary.file("rj.bak")).value();
        rt::writeFileWhole(diary.file("rj.fdb"), c.diary);
        ASSERT_TRUE(c.statements.isEmpty() || changeDatabase(diary.file("rj.fdb"), c.statements));
        diary.whenLoginShows(exitAtLogin);
        EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);
        EXPECT_TRUE(rt::readWholeFile(diary.file("rj.bak")) == backup);
    }
}

// The program with the product's platform, started on a diary holding
// "day1" and taken to `place` (see ProgramUnderSignal.cpp).
class ProgramRun {
public:
    explicit ProgramRun(const char* place, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        writeDiary(folder_.filePath("rj.fdb"), "day1");
        program_.setProcessEnvironment(environment);
        program_.start(PROGRAM_UNDER_SIGNAL, {folder_.path(), place});
    }
    bool reachedItsPlace()
    {
        return program_.waitForReadyRead(60000) && program_.readAllStandardOutput().trimmed() == "ready";
    }
    QProcess& process() { return program_; }
    QString errors() { return QString::fromLocal8Bit(program_.readAllStandardError()); }
    QStringList titlesIn(const char* name) const { return ::titlesIn(folder_.filePath(name)); }

private:
    QTemporaryDir folder_;
    QProcess program_;
};

const QStringList Day1 = {HelpTitle, "day1"};

// Logout and shutdown (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C
// (SIGINT) end the program as 关闭's 是 does: exit code 0, and rj.bak a copy
// of rj.fdb. So they do while the login window, or a message box over it or
// over the main window, waits for an answer.
TEST(EndBySignal, WritesTheBackupWhereverTheProgramWaits)
{
    const struct {
        int signal;
        const char* place;
    } cases[] = {
        {SIGTERM, "main"},  {SIGHUP, "main"},      {SIGINT, "main"},
        {SIGTERM, "login"}, {SIGHUP, "login-box"}, {SIGTERM, "main-box"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(strsignal(c.signal)) + " at " + c.place;
        ProgramRun run(c.place);
        ASSERT_TRUE(run.reachedItsPlace()) << what << run.errors().toStdString();

        ::kill(pid_t(run.process().processId()), c.signal);
        ASSERT_TRUE(run.process().waitForFinished(30000)) << what;
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(run.process().exitCode(), 0) << what << run.errors().toStdString();
        EXPECT_EQ(run.titlesIn("rj.bak"), Day1) << what;
        EXPECT_EQ(run.titlesIn("rj.fdb"), Day1) << what;
    }
}

// An X server that goes away (a session's end can take it first) ends the
// program from inside Qt, with exit code 1 and at times a crash of the web
// engine on its way out; the backup is made before. Under an Xvfb of the
// test's own, where one is installed.
TEST(EndBySignal, TheXServerGoingStillLeavesTheBackup)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    ASSERT_TRUE(server.waitForReadyRead(30000));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", ":" + QString::fromLatin1(server.readAllStandardOutput().trimmed()));

    ProgramRun run("main", environment);
    ASSERT_TRUE(run.reachedItsPlace()) << run.errors().toStdString();
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(30000));
    ASSERT_TRUE(run.process().waitForFinished(30000));
    EXPECT_TRUE(run.errors().contains("The X11 connection broke"));
    EXPECT_EQ(run.titlesIn("rj.bak"), Day1);
}

}  // namespace
