// The diary file in the program folder: written from the template when
// missing, never touched when present, opened on a connection.

#include "ScriptedPlatform.h"
#include "store/Database.h"
#include "store/DiaryDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own empty temporary folder, so the diary file is absent until the test writes
// it.
class DiaryDatabaseTest : public ::testing::Test {
protected:
    // Empty when the file cannot be opened, which is how a missing file shows in the comparisons.
    QByteArray fileBytes()
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // Declared after `folder` so the folder already exists when its path is taken; members are
    // built in declaration order.
    QString path = store::diaryDatabasePath(folder.path());
    ScriptedPlatform platform;
    store::Database db;
};

TEST_F(DiaryDatabaseTest, FileIsRjFdbInTheProgramFolder)
{
    EXPECT_EQ(store::diaryDatabasePath("/opt/diary"), "/opt/diary/rj.fdb");
}

TEST_F(DiaryDatabaseTest, MissingFileIsWrittenFromTheTemplateAndOpens)
{
    store::ensureDatabaseFile(platform, folder.path());
    EXPECT_EQ(fileBytes(), store::databaseTemplate());
    ASSERT_TRUE(store::openDiaryDatabase(db, folder.path()));
    const int help = db.query("select * from rj");
    EXPECT_EQ(db.field(help, "标题"), QVariant("砚舟日记帮助"));
}

TEST_F(DiaryDatabaseTest, ExistingFileIsNeverTouched)
{
    store::ensureDatabaseFile(platform, folder.path());
    ASSERT_TRUE(store::openDiaryDatabase(db, folder.path()));
    // 539 is the template's only entry, its help page; deleting it leaves rj empty, which shows
    // the second ensureDatabaseFile did not rewrite the file.
    ASSERT_TRUE(db.execute("delete from rj where 编号=?", {539}));
    store::ensureDatabaseFile(platform, folder.path());
    const int entries = db.query("select * from rj");
    EXPECT_NE(entries, store::Database::NoRecordSet);
    EXPECT_TRUE(db.atEnd(entries));  // the deletion survived

    // A file that is no database at all is also left as it is, and then fails to open.
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("kein Tagebuch");
    other.close();
    store::ensureDatabaseFile(platform, folder.path());
    EXPECT_EQ(fileBytes(), QByteArray("kein Tagebuch"));
    store::Database second;
    EXPECT_FALSE(store::openDiaryDatabase(second, folder.path()));
}

TEST_F(DiaryDatabaseTest, OpenWithoutTheFileFailsAndCreatesNothing)
{
    EXPECT_FALSE(store::openDiaryDatabase(db, folder.path()));
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
