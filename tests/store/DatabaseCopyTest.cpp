// Copies of the diary database: only sound diaries are copied, a copy is a
// consistent snapshot, and the target is always either the old file or the
// complete new copy, also when the copying process is killed.

#include "UnusableDiaries.h"
#include "store/Database.h"
#include "store/DatabaseCopy.h"
#include "store/DiaryDatabase.h"
#include "store/DiaryFileCheck.h"

#include "runtime/core/WholeFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using store::CopyResult;
using store::DiaryFileState;

class DatabaseCopyTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return folder.filePath(name); }

    // A diary from the template whose only entry bears `title`, with `padding`
    // bytes in its content so that copying it takes a while.
    QString diary(const QString& name, const QString& title, int padding = 0)
    {
        const QString path = file(name);
        EXPECT_TRUE(rt::writeFileWhole(path, store::databaseTemplate()));
        store::Database db;
        EXPECT_TRUE(db.open(path, "admin", {}));
        EXPECT_TRUE(db.execute("update rj set 标题=?, 表情=?", {title, QByteArray(padding, 'x')}));
        return path;
    }

    // A diary changed by `statements` into some other database.
    QString otherDatabase(const QString& name, const QStringList& statements)
    {
        const QString path = diary(name, "x");
        EXPECT_TRUE(changeDatabase(path, statements)) << statements.join("; ").toStdString();
        return path;
    }

    // The title of the diary's only entry; empty when it cannot be read.
    static QString titleIn(const QString& path)
    {
        store::Database db;
        if (!db.open(path, "admin", {}))
            return {};
        const int rows = db.query("select 标题 from rj");
        return db.field(rows, "标题").toString();
    }

    static mode_t modeOf(const QString& path)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    static ino_t inodeOf(const QString& path)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }

    QTemporaryDir folder;
};

TEST_F(DatabaseCopyTest, OnlyASoundDiaryPassesTheCheck)
{
    const QByteArray diaryBytes = store::databaseTemplate();
    rt::writeFileWhole(file("picture.gif"), QByteArray("GIF89a\x01\x00\x01\x00", 10) + QByteArray(500, '\x7f'));
    rt::writeFileWhole(file("truncated.fdb"), diaryBytes.left(diaryBytes.size() / 2));
    rt::writeFileWhole(file("empty.fdb"), {});
    const QByteArray torn = withLastPageOfNoise(diaryBytes);
    rt::writeFileWhole(file("torn.fdb"), torn);
    QDir(folder.path()).mkdir("folder.fdb");
    const struct {
        QString path;
        DiaryFileState state;
    } cases[] = {
        {diary("good.fdb", "好"), DiaryFileState::Good},
        {file("picture.gif"), DiaryFileState::Damaged},
        {file("truncated.fdb"), DiaryFileState::Damaged},
        {file("torn.fdb"), DiaryFileState::Damaged},
        {file("empty.fdb"), DiaryFileState::NotADiary},
        {otherDatabase("other.db", {"drop table rj", "drop table 用户", "create table notes (id, text)"}),
         DiaryFileState::NotADiary},
        {otherDatabase("rjonly.db", {"drop table 用户"}), DiaryFileState::NotADiary},
        {otherDatabase("nomood.db", {"alter table rj drop column 表情"}), DiaryFileState::NotADiary},
        {file("missing.fdb"), DiaryFileState::Missing},
        {file("folder.fdb"), DiaryFileState::Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store::checkDiaryFile(c.path).state, c.state) << c.path.toStdString();
    EXPECT_EQ(rt::readWholeFile(file("torn.fdb")).value(), torn);  // the check reads only
    // The quick check at start reads the tables, not every page.
    EXPECT_EQ(store::checkDiaryTables(file("torn.fdb")).state, DiaryFileState::Good);
}

// Databases with every table and column that the program would still lose
// entries in, or that no one could log in to, are no diary; the verdict
// says what is wrong, at start as before a copy.
TEST_F(DatabaseCopyTest, ADatabaseTheProgramCannotUseIsNoDiaryAndTheVerdictSaysWhy)
{
    int made = 0;
    for (const UnusableDiary& unusable : unusableDiaries()) {
        SCOPED_TRACE(unusable.what);
        const QString path = otherDatabase(QStringLiteral("unusable%1.fdb").arg(++made), unusable.statements);
        for (const store::DiaryFileVerdict& verdict : {store::checkDiaryFile(path), store::checkDiaryTables(path)}) {
            EXPECT_EQ(verdict.state, DiaryFileState::NotADiary);
            EXPECT_TRUE(verdict.problem.contains(unusable.named)) << verdict.problem.toStdString();
        }
    }
    // What the program itself writes passes: the template's own kinds under
    // other spellings, and more users after the first.
    const QString good = otherDatabase("spelled.fdb", rebuildRj("编号 integer primary key autoincrement, 标题 varchar(255), "
                                                                "日期 CLOB, 背景颜色, 内容 text, 表情 blob, 天气 int"));
    {
        store::Database db;
        ASSERT_TRUE(db.open(good, "admin", {}));
        ASSERT_TRUE(db.execute("insert into 用户 (用户名, 密码) values (NULL, NULL)"));
    }
    EXPECT_EQ(store::checkDiaryFile(good).state, DiaryFileState::Good) << store::checkDiaryFile(good).problem.toStdString();
}

TEST_F(DatabaseCopyTest, CopyReplacesTheTargetWithTheSourceAndIsTheOwnersAloneWhateverTheUmask)
{
    const mode_t umaskBefore = ::umask(022);
    const QString from = diary("rj.fdb", "新");
    const QString to = diary("rj.bak", "旧");
    ASSERT_TRUE(QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(store::copyDiaryDatabase(from, to), CopyResult::Copied);
    EXPECT_EQ(titleIn(to), "新");
    EXPECT_EQ(store::copyDiaryDatabase(from, file("export.fdb")), CopyResult::Copied);
    EXPECT_EQ(titleIn(file("export.fdb")), "新");
    ::umask(umaskBefore);
    EXPECT_EQ(modeOf(to), 0600);
    EXPECT_EQ(modeOf(file("export.fdb")), 0600);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"export.fdb", "rj.bak", "rj.fdb"}));
}

// A diary in WAL mode gives a copy in the rollback journal's mode, and no
// reader of the copy leaves -wal or -shm files beside it.
TEST_F(DatabaseCopyTest, ACopyOfADiaryInWalModeLeavesNoJournalFilesBehind)
{
    QTemporaryDir elsewhere;
    const QString from = elsewhere.filePath("wal.fdb");
    ASSERT_TRUE(QFile::copy(diary("made.fdb", "预写"), from));
    QFile::remove(file("made.fdb"));
    store::Database writer;
    ASSERT_TRUE(writer.open(from, "admin", {}));
    ASSERT_TRUE(writer.execute("PRAGMA journal_mode=WAL"));
    ASSERT_EQ(rt::readWholeFile(from).value().mid(18, 2), QByteArray("\x02\x02", 2));
    EXPECT_EQ(store::copyDiaryDatabase(from, file("rj.bak")), CopyResult::Copied);
    EXPECT_EQ(rt::readWholeFile(file("rj.bak")).value().mid(18, 2), QByteArray("\x01\x01", 2));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rj.bak"});
    EXPECT_EQ(titleIn(file("rj.bak")), "预写");
}

// Another connection in the middle of writing the source keeps it locked:
// the copy says so rather than call the source damaged.
TEST_F(DatabaseCopyTest, ASourceLockedByAnotherConnectionIsBusyNotDamaged)
{
    const QString from = diary("rj.fdb", "锁");
    store::Database writer;
    ASSERT_TRUE(writer.open(from, "admin", {}));
    ASSERT_TRUE(writer.execute("begin exclusive"));
    ASSERT_TRUE(writer.execute("update rj set 标题='写到一半'"));
    EXPECT_EQ(store::copyDiaryDatabase(from, file("rj.bak")), CopyResult::SourceBusy);
    EXPECT_EQ(store::checkDiaryFile(from).state, DiaryFileState::Busy);
    EXPECT_EQ(store::checkDiaryTables(from).state, DiaryFileState::Busy);
    ASSERT_TRUE(writer.execute("commit"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rj.fdb"});
    EXPECT_EQ(store::copyDiaryDatabase(from, file("rj.bak")), CopyResult::Copied);
}

// A target that is a symbolic link to a diary kept elsewhere: the copy is
// written beside the file the link names and replaces that file.
TEST_F(DatabaseCopyTest, ACopyOverALinkReplacesTheLinkedFileAndTheLinkStays)
{
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath("kept.bak");
    ASSERT_TRUE(QFile::copy(diary("old.fdb", "旧"), kept));
    ASSERT_TRUE(QFile::link(kept, file("rj.bak")));
    EXPECT_EQ(store::copyDiaryDatabase(diary("rj.fdb", "新"), file("rj.bak")), CopyResult::Copied);
    EXPECT_EQ(QFileInfo(file("rj.bak")).symLinkTarget(), kept);
    EXPECT_EQ(titleIn(kept), "新");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.bak"});
}

TEST_F(DatabaseCopyTest, ARefusedOrFailedCopyLeavesTheTargetAndNoTemporaryFile)
{
    const QString to = diary("rj.bak", "旧");
    const QByteArray before = rt::readWholeFile(to).value();
    rt::writeFileWhole(file("picture.gif"), QByteArray(3000, 'p'));
    QDir(folder.path()).mkpath("occupied/inside");
    rt::writeFileWhole(file("torn.fdb"), withLastPageOfNoise(store::databaseTemplate()));
    const struct {
        QString from;
        QString to;
        CopyResult result;
    } cases[] = {
        {file("missing.fdb"), to, CopyResult::SourceMissing},
        {file("picture.gif"), to, CopyResult::SourceDamaged},
        {file("torn.fdb"), to, CopyResult::SourceDamaged},
        {otherDatabase("other.db", {"drop table rj"}), to, CopyResult::SourceNotADiary},
        {otherDatabase("wipe.db", unusableDiaries().front().statements), to, CopyResult::SourceNotADiary},
        {diary("rj.fdb", "新"), file("no/such/folder/rj.bak"), CopyResult::WriteFailed},
        {file("rj.fdb"), file("occupied"), CopyResult::WriteFailed},  // a folder is in the way
    };
    for (const auto& c : cases)
        EXPECT_EQ(store::copyDiaryDatabase(c.from, c.to), c.result) << c.from.toStdString();
    EXPECT_EQ(rt::readWholeFile(to).value(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"other.db", "picture.gif", "rj.bak", "rj.fdb", "torn.fdb", "wipe.db"}));
}

TEST_F(DatabaseCopyTest, CopyIsTheLastCommittedStateWhileAnotherConnectionWrites)
{
    const QString from = diary("rj.fdb", "已提交");
    store::Database writer;
    ASSERT_TRUE(writer.open(from, "admin", {}));
    ASSERT_TRUE(writer.execute("begin immediate"));
    ASSERT_TRUE(writer.execute("update rj set 标题='未提交'"));
    EXPECT_EQ(store::copyDiaryDatabase(from, file("rj.bak")), CopyResult::Copied);
    ASSERT_TRUE(writer.execute("commit"));
    EXPECT_EQ(titleIn(file("rj.bak")), "已提交");
    EXPECT_EQ(titleIn(from), "未提交");
}

// A child process copies two diaries over one target, turn about, without
// end; it is killed while a copy is being written, and at random moments.
// Every time the target is a whole, sound diary: the old one or a new copy.
TEST_F(DatabaseCopyTest, AKillDuringACopyLeavesTheTargetOldOrNew)
{
    const QString big = diary("big.fdb", "大", 6 << 20);
    const QString small = diary("small.fdb", "小");
    const QString target = diary("rj.bak", "旧");
    const QStringList expected{"大", "小", "旧"};
    QStringList seen;
    int killedMidCopy = 0;
    for (int round = 0; round < 12; ++round) {
        // A killed copy leaves its temporary file; it must not count as the next one.
        for (const QString& left : QDir(folder.path()).entryList({".rj.bak.*"}, QDir::Hidden | QDir::Files))
            QFile::remove(folder.filePath(left));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                store::copyDiaryDatabase(big, target);
                store::copyDiaryDatabase(small, target);
            }
        }
        // Bounded by time, not by a count of polls, so a busy machine waits longer.
        const QDeadlineTimer deadline(20000);
        if (round % 2 == 0) {
            // Kill while a temporary copy exists beside the target.
            while (!deadline.hasExpired()) {
                if (!QDir(folder.path()).entryList({".rj.bak.*"}, QDir::Hidden | QDir::Files).isEmpty()) {
                    ++killedMidCopy;
                    break;
                }
                QThread::usleep(100);
            }
        } else {
            // Kill at some moment after the child has replaced the target at least once.
            const ino_t before = inodeOf(target);
            while (!deadline.hasExpired() && inodeOf(target) == before)
                QThread::usleep(200);
            QThread::usleep(1000 * round);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(store::checkDiaryFile(target).state, DiaryFileState::Good) << "round " << round;
        const QString title = titleIn(target);
        ASSERT_TRUE(expected.contains(title)) << title.toStdString();
        seen << title;
    }
    EXPECT_GT(killedMidCopy, 0);
    EXPECT_EQ(titleIn(big), "大");
    EXPECT_EQ(titleIn(small), "小");
    seen.removeDuplicates();
    EXPECT_GE(seen.size(), 2) << seen.join(",").toStdString();
}

}  // namespace
