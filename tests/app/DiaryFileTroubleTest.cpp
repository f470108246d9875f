// The diary file in trouble: held by another program, read-only, a damaged
// row, a second copy of the diary on the same folder. Nothing the user
// wrote may be lost, and no failure may pass for success or for an empty
// diary.

#include "EntryFixture.h"

#include "editor/MoodWeatherPictures.h"
#include "runtime/core/WholeFile.h"
#include "store/DiaryDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ListUnreadable = QStringLiteral("日记文件正忙或已损坏，暂时无法读取。\n列表保持原样，请稍后再试。");
const QString EntryUnreadable = QStringLiteral("这篇日记无法读取：日记文件正忙或已损坏。");

// Another program holding the diary file locked, as a plain SQLite connection.
class ForeignLock {
public:
    explicit ForeignLock(const QString& path)
    {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~ForeignLock()
    {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// Each test prepares the folder and starts the diary itself.
class DiaryFileTrouble : public EntryFixture {
protected:
    void SetUp() override {}

    void writeTemplate() { ASSERT_TRUE(rt::writeFileWhole(diary.file("rj.fdb"), store::databaseTemplate())); }

    // What a person sees of the form and the list.
    struct Screen {
        QString title, musicPath, entryId;
        bool editorHolds;
        QByteArray mood;
        QStringList titles;
        int selected;
        bool operator==(const Screen&) const = default;
    };
    Screen screen(const QString& bodyWord)
    {
        return {box("标题框").text(), box("编辑框1").text(), box("编辑框3").text(),
                editor().documentHtml().value().contains(bodyWord), picture("图片框1").pictureBytes(), listedTitles(),
                list().currentRow()};
    }

    // Each press leaves the form and the list exactly as they were.
    void expectPressesChangeNothing(const QStringList& buttons, const QString& bodyWord)
    {
        const Screen before = screen(bodyWord);
        for (const QString& button : buttons) {
            click(button);
            EXPECT_EQ(screen(bodyWord), before) << button.toStdString();
        }
    }

    // A draft of a new entry: title, body, music and a mood of its own.
    void writeDraft()
    {
        click("超级按钮1");
        writeEntry("draft", "<P>draft body</P>");
        box("编辑框1").setText("/music/draft.mp3");
        pick("透明标签2", "愤怒");
    }
};

TEST_F(DiaryFileTrouble, WhileAnotherProgramHoldsTheFileNothingIsLostAndNothingShowsEmpty)
{
    diary.startAndLogIn();
    writeEntry("kept", "<P>kept body</P>");
    click("保存按钮");
    chooseRow(1);
    box("标题框").setText("changed");
    editor().setDocumentHtml("<P>changed body</P>");
    {
        ForeignLock lock(diary.file("rj.fdb"));
        platform().messages.clear();

        expectPressesChangeNothing({"修改按钮"}, "changed body");
        writeDraft();
        main().control<QComboBox>("组合框3").setCurrentIndex(1);
        box("查询编辑框").setText("k");
        expectPressesChangeNothing({"保存按钮", "刷新按钮", "超级按钮7"}, "draft body");
        EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "kept"}));
        EXPECT_EQ(picture("图片框1").pictureBytes(), editor::pictureBytes(editor::MoodPictureSet[3]));
    }
    EXPECT_EQ(platform().messageTexts(), (QStringList{"修改失败", "日记保存失败", ListUnreadable, ListUnreadable}));
    EXPECT_EQ(storedEntry(544)["标题"], "kept");

    // Once the file is free the same press stores the draft.
    click("保存按钮");
    EXPECT_EQ(platform().messageTexts().last(), "日记保存成功");
    EXPECT_EQ(storedEntry(545)["背景颜色"], "/music/draft.mp3");
    EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "kept", "draft"}));
}

// A copy from a file that another program is writing says the file is in
// use and to try again, never that it is damaged; nothing changes.
TEST_F(DiaryFileTrouble, ACopyFromAFileAnotherProgramHoldsSaysItIsBusyNotDamaged)
{
    diary.startAndLogIn();
    writeEntry("kept", "<P>kept body</P>");
    click("保存按钮");
    main().close();  // writes rj.bak
    diary.startAndLogIn();
    platform().messages.clear();
    const QByteArray diaryBytes = rt::readWholeFile(diary.file("rj.fdb")).value();
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath("other.fdb");
    ASSERT_TRUE(rt::writeFileWhole(source, store::databaseTemplate()));
    const struct {
        QString item, held, answer, message;
    } cases[] = {
        {"导出数据(备份)", diary.file("rj.fdb"), elsewhere.filePath("copy.fdb"),
         "数据导出失败！日记文件正被其他程序使用，请稍后再试：\n" + diary.file("rj.fdb")},
        {"导入数据(恢复)", source, source, "所选文件正被其他程序使用，数据未导入。请稍后再试：\n" + source},
        {"还原(前次使用时)", diary.file("rj.bak"), {}, "备份文件正被其他程序使用，数据未还原。请稍后再试：\n" + diary.file("rj.bak")},
    };
    for (const auto& c : cases) {
        {
            ForeignLock lock(c.held);
            platform().saveFileAnswers = {c.answer};
            platform().openFileAnswers = {c.answer};
            platform().menuChoices.push_back(c.item);
            main().popupMenu(platform(), "砚舟日记设置");
        }
        ASSERT_EQ(platform().messages.size(), 1) << c.item.toStdString();
        EXPECT_EQ(platform().messages[0].text, c.message);
        EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::Warning);
        platform().messages.clear();
        ASSERT_FALSE(main().isDestroyed());
        EXPECT_EQ(rt::readWholeFile(diary.file("rj.fdb")).value(), diaryBytes);
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("copy.fdb")));
    EXPECT_EQ(QDir(diary.folder()).entryList({".rj*"}, QDir::Files | QDir::Hidden), QStringList{});
    // Once the file is free the same command works.
    platform().saveFileAnswers = {elsewhere.filePath("copy.fdb")};
    platform().menuChoices.push_back("导出数据(备份)");
    main().popupMenu(platform(), "砚舟日记设置");
    EXPECT_EQ(platform().messageTexts(), QStringList{"数据导出成功!"});
}

// A read-only diary can be read but not written: every write says so and
// keeps the form.
TEST_F(DiaryFileTrouble, AReadOnlyFileRefusesSaveAndModifyAndKeepsTheForm)
{
    writeTemplate();
    const QString path = diary.file("rj.fdb");
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0444), 0);
    // Root writes whatever the mode: mark the file immutable instead.
    const bool immutable = geteuid() == 0 && QProcess::execute("chattr", {"+i", path}) == 0;
    if (geteuid() == 0 && !immutable)
        GTEST_SKIP() << "no way to make a file read-only for root here";
    struct Undo {
        QString path;
        bool immutable;
        ~Undo()
        {
            if (immutable)
                QProcess::execute("chattr", {"-i", path});
        }
    } undo{path, immutable};
    const QByteArray bytes = rt::readWholeFile(path).value();

    diary.startAndLogIn();
    click("刷新按钮");
    chooseRow(0);
    box("标题框").setText("changed");
    expectPressesChangeNothing({"修改按钮"}, "插入图片");
    writeDraft();
    expectPressesChangeNothing({"保存按钮"}, "draft body");
    EXPECT_EQ(platform().messageTexts(), (QStringList{"修改失败", "日记保存失败"}));
    EXPECT_EQ(rt::readWholeFile(path).value(), bytes);
}

// Damages the entry whose content holds `marker` past its first page: the
// link from the overflow page that holds the marker is broken.
void damageContent(const QString& path, const QByteArray& marker)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    const qsizetype at = bytes.indexOf(marker);
    ASSERT_GT(at, 0);
    ASSERT_EQ(bytes.indexOf(marker, at + 1), -1);
    file.seek(at / pageSize * pageSize);
    file.write(QByteArray(4, '\xff'));
}

TEST_F(DiaryFileTrouble, AnEntryThatCannotBeReadClearsTheFormSoNoModifyReachesAnother)
{
    writeTemplate();
    {
        store::Database db;
        ASSERT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        const QString body = QString(6000, 'a') + "MIDDLE-OF-THE-ENTRY" + QString(6000, 'b');
        ASSERT_TRUE(db.execute("insert into rj (标题,日期,内容) values (?,?,?)", {"damaged", "2010-8-2", body}));
    }
    damageContent(diary.file("rj.fdb"), "MIDDLE-OF-THE-ENTRY");
    diary.startAndLogIn();
    click("刷新按钮");
    EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "damaged"}));
    chooseRow(0);
    chooseRow(1);
    EXPECT_EQ(platform().messageTexts(), QStringList{EntryUnreadable});
    EXPECT_EQ(box("编辑框3").text(), "");
    EXPECT_EQ(box("标题框").text(), "");
    EXPECT_FALSE(editor().documentHtml().value().contains("插入图片"));

    box("标题框").setText("written over the help entry?");
    editor().setDocumentHtml("<P>no</P>");
    click("修改按钮");
    EXPECT_EQ(platform().messageTexts().last(), "修改失败");
    EXPECT_EQ(storedEntry(539)["标题"], "砚舟日记帮助");

    // A content search that meets the damage says so and keeps the list.
    main().control<QComboBox>("组合框3").setCurrentIndex(3);
    box("查询编辑框").setText("MIDDLE");
    click("超级按钮7");
    EXPECT_EQ(platform().messageTexts().last(), ListUnreadable);
    EXPECT_EQ(listedTitles(), (QStringList{"砚舟日记帮助", "damaged"}));
}

// A second copy of the diary, started on the same folder, waits at its
// login window while this one saves, modifies and deletes.
TEST_F(DiaryFileTrouble, ASecondCopyAtItsLoginWindowKeepsNoWriteWaiting)
{
    diary.startAndLogIn();
    QProcess second;
    second.start(SECOND_COPY_AT_LOGIN, {diary.folder()});
    ASSERT_TRUE(second.waitForReadyRead(30000)) << second.readAllStandardError().toStdString();
    ASSERT_EQ(second.readAllStandardOutput().trimmed(), "ready");

    writeEntry("while another copy waits", "<P>x</P>");
    click("保存按钮");
    chooseRow(1);
    box("标题框").setText("modified meanwhile");
    click("修改按钮");
    chooseRow(0);
    platform().messageAnswers = {rt::MsgResult::Ok};
    click("超级按钮3");
    EXPECT_EQ(platform().messageTexts(), (QStringList{"日记保存成功", "修改成功", "真要删除这条记录吗？"}));
    EXPECT_EQ(listedTitles(), QStringList{"modified meanwhile"});

    second.closeWriteChannel();
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
}

}  // namespace
