// The engine layer over SQLite, on a fresh copy of the template.

#include "TemplateDatabase.h"

#include "accounts/handlers/UserStatements.h"
#include "store/handlers/EntryStatements.h"

#include <QDate>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

using store::Database;

// One statement under test: its SQL, the values bound to its placeholders in order, and the count
// it should yield. For a query that count is the number of rows walked by countRows; for an
// execute it is db.changes() just after the call.
struct Statement {
    QString sql;
    QVariantList values;
    int expected;  // rows of a query, rows changed by an execute
};

// Counts by rewinding with firstRow and stepping until atEnd, so earlier reads on the handle do
// not matter. The set is left at its end. A NoRecordSet handle counts 0, because atEnd holds for
// it from the start.
int countRows(Database& db, int handle)
{
    int rows = 0;
    for (db.firstRow(handle); !db.atEnd(handle); db.nextRow(handle))
        ++rows;
    return rows;
}

class DatabaseTest : public TemplateDatabase {
protected:
    // Inserts one row per title in list order, so new 编号 values follow that order. An ASSERT_TRUE
    // failure here returns only from this helper, not from the calling test.
    void insertTitles(const QStringList& titles)
    {
        for (const QString& title : titles)
            ASSERT_TRUE(db.execute("insert into rj (标题) values (?)", {title}));
    }
};

// The very statements the handlers run, prepared on the template: each is
// accepted, finds the rows it should, and has the columns its handler reads.
TEST_F(DatabaseTest, AcceptsTheQueriesOfTheProgram)
{
    namespace entries = store::statements;
    namespace users = accounts::statements;
    // Columns each handler reads from a row; the loop below requires each to be non-NULL on the
    // first row, when there is one.
    const QStringList user{"编号", "用户名", "密码"};
    const QStringList listRow{"编号", "标题", "日期"};
    const QStringList entry{"编号", "标题", "日期", "背景颜色", "内容", "表情", "天气"};
    const struct {
        Statement query;
        QStringList columnsRead;
    } queries[] = {
        {{users::AllUsers, {}, 1}, user},
        {{users::UserById, {22}, 1}, user},
        {{users::UserById, {23}, 0}, user},
        {{entries::AllTitles, {}, 1}, {"标题"}},
        {{entries::ListRows, {}, 1}, listRow},
        {{entries::EntryById, {539}, 1}, entry},
        {{entries::EntryById, {544}, 0}, entry},
        // The search category's columns; the text is matched anywhere.
        {{entries::searchEntries("标题", true), {"%日记%"}, 1}, listRow},
        {{entries::searchEntries("标题", true), {"%a%"}, 0}, listRow},
        {{entries::searchEntries("日期", true), {"%2009%"}, 1}, listRow},
        {{entries::searchEntries("内容", true), {"%<BODY>%"}, 1}, listRow},
    };
    // The trace adds the first bound value, because several cases share the same SQL and differ
    // only in that value.
    for (const auto& [query, columnsRead] : queries) {
        SCOPED_TRACE((query.sql + " " + query.values.value(0).toString()).toStdString());
        const int handle = db.query(query.sql, query.values);
        ASSERT_NE(handle, Database::NoRecordSet);
        db.firstRow(handle);
        for (const QString& name : columnsRead)
            EXPECT_TRUE(db.atEnd(handle) || !db.field(handle, name).isNull()) << name.toStdString();
        // countRows rewinds, so having read the first row above does not lower the count.
        EXPECT_EQ(countRows(db, handle), query.expected);
        db.close(handle);
    }
}

TEST_F(DatabaseTest, AcceptsLiteralValuesBracketsAndKeywordsInAnyCase)
{
    // Literal values, bracketed column names, upper-case keywords and a quoted value run straight
    // into `and` must all be accepted. Each case is counted like a bound query.
    const Statement queries[] = {
        {"select * from rj where 编号=539", {}, 1},
        {"SELECT * FROM rj WHERE [编号]=539", {}, 1},
        {"select * from rj where 编号=544", {}, 0},
        {"select * from rj where 日期 like '%2009%'", {}, 1},
        {"select * from rj where 日期='2009-1-24'and 编号=539", {}, 1},
    };
    for (const Statement& query : queries) {
        SCOPED_TRACE(query.sql.toStdString());
        const int handle = db.query(query.sql, query.values);
        ASSERT_NE(handle, Database::NoRecordSet);
        EXPECT_EQ(countRows(db, handle), query.expected);
        db.close(handle);
    }
}

TEST_F(DatabaseTest, ExecutesTheStatementsOfTheProgramAndCountsChangedRows)
{
    namespace entries = store::statements;
    // The explicit length keeps the embedded zero byte; without it the array would end at that
    // byte.
    const QByteArray gif("GIF89a\x01\x00", 8);
    // Order matters. Entry 539 is updated before it is deleted, and the second delete finds
    // nothing, so it changes 0 rows. Ids 999 and 23 match no row.
    const Statement statements[] = {
        {entries::InsertEntry, {"春游", "2010-8-22", "", "<P>x</P>", gif, gif}, 1},
        {entries::UpdateEntry, {"改过", "2010-8-2", "/music/a.mp3", "<P>y</P>", 539}, 1},
        {entries::UpdateEntry, {"无", "", "", "", 999}, 0},
        {accounts::statements::UpdateUser, {"新名", "0123456789abcdef0123456789abcdef", 22}, 1},
        {accounts::statements::UpdateUser, {"无", "", 23}, 0},
        {entries::DeleteEntry, {539}, 1},
        {entries::DeleteEntry, {539}, 0},
    };
    for (const Statement& statement : statements) {
        SCOPED_TRACE(statement.sql.toStdString());
        EXPECT_TRUE(db.execute(statement.sql, statement.values));
        EXPECT_EQ(db.changes(), statement.expected);
    }
    // After the sequence, only the inserted entry is left and the single user carries its new
    // name.
    EXPECT_EQ(column("select 标题 from rj", "标题"), QVariantList{"春游"});
    EXPECT_EQ(column("select 用户名 from 用户", "用户名"), QVariantList{"新名"});
}

TEST_F(DatabaseTest, RejectedQueryGivesAnEmptySetThatIgnoresEveryOperation)
{
    // Each case must be refused rather than run. The cases are: a bad statement; a placeholder
    // with no value or with one value too many; a QDate value; two statements; a statement that
    // yields no rows; and an empty string.
    const Statement rejected[] = {
        {"select * from rj where 编号=", {}, 0},
        {"select * from rj where 选择查询类别=abc", {}, 0},
        {"select * from rj where =abc", {}, 0},
        {"select * from rj where 标题 like '%it's%'", {}, 0},
        {"select * from 没有这个表", {}, 0},
        {"select * from rj where 编号=?", {}, 0},
        {"select * from rj where 编号=?", {539, 540}, 0},
        {"select * from rj where 日期=?", {QDate(2010, 8, 22)}, 0},
        {"select * from rj; delete from rj", {}, 0},
        {"delete from rj", {}, 0},  // returns no rows: not run at all
        {"", {}, 0},
    };
    for (const Statement& query : rejected) {
        SCOPED_TRACE(query.sql.toStdString());
        const int handle = db.query(query.sql, query.values);
        EXPECT_EQ(handle, Database::NoRecordSet);
        // Every call on the NoRecordSet handle must be harmless, including moving, reading a field
        // and closing it twice.
        EXPECT_TRUE(db.atEnd(handle));
        db.firstRow(handle);
        db.nextRow(handle);
        EXPECT_TRUE(db.atEnd(handle));
        EXPECT_TRUE(db.field(handle, "编号").isNull());
        db.close(handle);
        db.close(handle);
    }
    // The single remaining row shows that neither delete was carried out.
    EXPECT_EQ(rowCount(db, "rj"), 1);
}

TEST_F(DatabaseTest, RejectedExecuteFailsAndChangesNothing)
{
    const Statement rejected[] = {
        {"update rj set 标题='it's' where 编号=539", {}, 0},
        {"update rj set 标题=? where 编号=", {"x"}, 0},
        {"update rj set 标题=? where 编号=539", {}, 0},
        {"update rj set 标题=? where 编号=539", {QDate(2010, 8, 22)}, 0},
        {"delete from rj where 编号=539; delete from 用户", {}, 0},
        {"insert into 没有这个表 values (1)", {}, 0},
    };
    for (const Statement& statement : rejected) {
        SCOPED_TRACE(statement.sql.toStdString());
        // This no-op update sets changes() to 1, so the later 0 proves that a failed execute
        // resets the count instead of leaving the previous one.
        ASSERT_TRUE(db.execute("update rj set 日期=日期", {}));
        ASSERT_EQ(db.changes(), 1);
        EXPECT_FALSE(db.execute(statement.sql, statement.values));
        EXPECT_EQ(db.changes(), 0);
    }
    EXPECT_EQ(column("select 标题 from rj", "标题"), QVariantList{"砚舟日记帮助"});
    EXPECT_EQ(rowCount(db, "用户"), 1);
}

TEST_F(DatabaseTest, ConnectionThatIsNotOpenBehavesAsRejected)
{
    Database never;
    EXPECT_EQ(never.query("select * from rj"), Database::NoRecordSet);
    EXPECT_FALSE(never.execute("delete from rj"));
    // An arbitrary handle on a closed connection reads as at end.
    EXPECT_TRUE(never.atEnd(1));

    const int handle = db.query("select * from rj");
    ASSERT_FALSE(db.atEnd(handle));
    // A failed open drops the connection that was already open: the handle taken before it now
    // reads as at end, and executes fail.
    EXPECT_FALSE(db.open(folder.filePath("missing.fdb"), "admin", ""));
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(db.atEnd(handle));
    EXPECT_TRUE(db.field(handle, "编号").isNull());
    EXPECT_FALSE(db.execute("delete from rj"));
}

TEST_F(DatabaseTest, ClosingTwiceOrAStaleHandleLeavesOtherSetsAlone)
{
    const int first = db.query("select * from rj");
    db.close(first);
    db.close(first);
    const int second = db.query("select * from rj");
    // A new set gets a handle different from the closed one. Because of this, closing the stale
    // handle again leaves the second set readable.
    EXPECT_NE(second, first);
    db.close(first);
    ASSERT_FALSE(db.atEnd(second));
    EXPECT_EQ(db.field(second, "编号"), QVariant(qint64(539)));
}

TEST_F(DatabaseTest, FirstRowRunsAWalkedQueryAgainWithItsValues)
{
    insertTitles({"a1", "a2", "b"});
    const int handle = db.query("select 编号 from rj where 标题 like ?", {"a%"});
    const auto walk = [&] {
        QVariantList ids;
        for (db.firstRow(handle); !db.atEnd(handle); db.nextRow(handle))
            ids << db.field(handle, "编号");
        return ids;
    };
    // Template row 539 does not match 'a%'. Only a1 and a2 match, as 544 and 545.
    const QVariantList expected{qint64(544), qint64(545)};
    EXPECT_EQ(walk(), expected);
    // Stepping past the end keeps the set at end with NULL fields, and firstRow then runs the
    // query again with the same bound value.
    db.nextRow(handle);
    EXPECT_TRUE(db.atEnd(handle));
    EXPECT_TRUE(db.field(handle, "编号").isNull());
    EXPECT_EQ(walk(), expected);
}

TEST_F(DatabaseTest, FieldsArriveWithTheirKinds)
{
    const int help = db.query("select * from rj where 编号=539");
    // Integer columns arrive as qint64, text as QString and blobs as QByteArray. An unknown column
    // name gives NULL.
    EXPECT_EQ(db.field(help, "编号"), QVariant(qint64(539)));
    EXPECT_EQ(db.field(help, "标题").typeId(), QMetaType::QString);
    EXPECT_EQ(db.field(help, "表情").typeId(), QMetaType::QByteArray);
    EXPECT_TRUE(db.field(help, "没有这一列").isNull());

    const int renamed = db.query("select 编号 as Id from rj");
    // The alias Id is found under "ID", so field names are matched without regard to letter case.
    EXPECT_EQ(db.field(renamed, "ID"), QVariant(qint64(539)));

    const int skin = db.query("select * from 背景皮肤");
    EXPECT_TRUE(db.field(skin, "备注5").isNull());

    // Empty texts and bytes are stored as empty values, not as NULL.
    ASSERT_TRUE(db.execute("insert into rj (标题,表情) values (?,?)", {QString(), QByteArray()}));
    // The row just inserted gets 编号 544 after the template row.
    const int empty = db.query("select * from rj where 编号=544");
    const QVariant title = db.field(empty, "标题");
    const QVariant mood = db.field(empty, "表情");
    EXPECT_EQ(title.typeId(), QMetaType::QString);
    EXPECT_TRUE(title.toString().isEmpty());
    EXPECT_EQ(mood.typeId(), QMetaType::QByteArray);
    EXPECT_TRUE(mood.toByteArray().isEmpty());
}

TEST_F(DatabaseTest, BoundTextTravelsUnchanged)
{
    // Quotes, wildcards, CRLF, text that looks like SQL, and 5000 characters are all bound as
    // values. Each must read back equal.
    const QString texts[] = {
        "it's", "100%", "a_b", "砚舟日记", "第一行\r\n第二行", "'); drop table rj; --", QString(5000, QChar(0x65E5)),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(20).toStdString());
        ASSERT_TRUE(db.execute("insert into rj (标题,内容) values (?,?)", {text, text}));
        // The newest row has the highest 编号, so this reads back the row just inserted.
        const int handle = db.query("select * from rj where 编号=(select max(编号) from rj)");
        EXPECT_EQ(db.field(handle, "标题"), QVariant(text));
        EXPECT_EQ(db.field(handle, "内容"), QVariant(text));
        db.close(handle);
    }
    // One template row plus the seven inserted texts.
    EXPECT_EQ(rowCount(db, "rj"), 1 + qint64(std::size(texts)));
}

TEST_F(DatabaseTest, LikeFindsTheTextAnywhereWithTheEnginesWildcards)
{
    const std::pair<QString, QString> rows[] = {
        {"abc", "2010-8-2"}, {"ABC", "2010-8-20"}, {"x_y", "2010-8-29"}, {"日记", "2010-12-31"},
    };
    for (const auto& [title, date] : rows)
        ASSERT_TRUE(db.execute("insert into rj (标题,日期) values (?,?)", {title, date}));

    // Worked counts over five rows, the template row included. 'a' matches abc and ABC, since case
    // is ignored for ASCII. '%%%' and '%_%' match every non-empty title, so all five. 日记 also
    // matches the template title. '%2010-8-2%' matches 2010-8-2, -20 and -29. Only the template's
    // 2009 date misses '%2010%'.
    const Statement searches[] = {
        {"select * from rj where 标题 like ?", {"%a%"}, 2},  // letter case does not count
        {"select * from rj where 标题 like ?", {"%%%"}, 5},
        {"select * from rj where 标题 like ?", {"%_%"}, 5},
        {"select * from rj where 标题 like ?", {"%x_y%"}, 1},
        {"select * from rj where 标题 like ?", {"%日记%"}, 2},
        {"select * from rj where 标题 like ?", {"%'%"}, 0},
        {"select * from rj where 日期 like ?", {"%2010-8-2%"}, 3},
        {"select * from rj where 日期 like '%2010%'", {}, 4},
    };
    for (const Statement& search : searches) {
        SCOPED_TRACE((search.sql + " " + search.values.value(0).toString()).toStdString());
        const int handle = db.query(search.sql, search.values);
        EXPECT_EQ(countRows(db, handle), search.expected);
        db.close(handle);
    }
}

// The login's record set stands on its row and is never closed, while the
// main window's connection writes to the same file.
TEST_F(DatabaseTest, SetStandingOnARowDoesNotHoldBackAWriteOfAnotherConnection)
{
    // A second connection on the same file stands in for the login, which keeps its set on a row.
    Database login;
    ASSERT_TRUE(login.open(path(), "admin", ""));
    const int user = login.query("select * from 用户 ");
    ASSERT_EQ(login.field(user, "用户名"), QVariant("砚舟"));

    ASSERT_TRUE(db.execute("insert into rj (标题) values (?)", {"新日记"}));

    EXPECT_EQ(login.field(user, "用户名"), QVariant("砚舟"));
    EXPECT_FALSE(login.atEnd(user));
    // The login connection sees the committed insert, so the template row plus one.
    EXPECT_EQ(rowCount(login, "rj"), 2);
}

// A set holds the rows as they were when it was queried: a write of
// another connection during the walk neither shows in it nor upsets it.
TEST_F(DatabaseTest, WalkShowsTheRowsOfItsQueryWhateverIsWrittenMeanwhile)
{
    insertTitles({"a", "b", "c"});
    Database other;
    ASSERT_TRUE(other.open(path(), "admin", ""));

    const int handle = db.query("select 编号 from rj");
    QVariantList ids;
    for (db.firstRow(handle); !db.atEnd(handle); db.nextRow(handle)) {
        ids << db.field(handle, "编号");
        if (ids.size() == 2) {
            ASSERT_TRUE(other.execute("insert into rj (标题) values (?)", {"d"}));
        }
    }
    // These are 539 plus a, b and c. The row d, inserted by the other connection after the second
    // id, would be 547 and must not appear.
    const QVariantList expected{qint64(539), qint64(544), qint64(545), qint64(546)};
    EXPECT_EQ(ids, expected);
}

// Another program (here a plain SQLite connection, which nothing of ours
// can ask to let go) can take the file at once while our sets stand on rows.
TEST_F(DatabaseTest, NoSetKeepsAReadLockAfterItsQuery)
{
    const int users = db.query("select * from 用户 ");
    const int entries = db.query("select * from rj");
    ASSERT_EQ(db.field(users, "用户名"), QVariant("砚舟"));
    ASSERT_FALSE(db.atEnd(entries));

    sqlite3* foreign = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &foreign), SQLITE_OK);
    // A zero busy timeout makes the exclusive transaction fail at once if any set of ours still
    // held a shared lock.
    sqlite3_busy_timeout(foreign, 0);
    EXPECT_EQ(sqlite3_exec(foreign, "BEGIN EXCLUSIVE; UPDATE rj SET 标题='外' ; COMMIT", nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(foreign);
    sqlite3_close(foreign);
    // The set still gives the title it read at query time, not the foreign '外'.
    EXPECT_EQ(db.field(entries, "标题"), QVariant("砚舟日记帮助"));
}

// While another program holds the file, a query waits briefly and then
// says the file is the trouble, not the statement; a rejected statement
// says the opposite.
TEST_F(DatabaseTest, FailuresTellALockedFileFromARejectedStatement)
{
    EXPECT_EQ(db.query("select * from 没有这个表"), Database::NoRecordSet);
    // A missing table and a missing bound value both count as failures of the statement.
    EXPECT_EQ(db.lastFailure(), Database::Failure::Statement);
    EXPECT_FALSE(db.execute("update rj set 标题=? where 编号=539", {}));
    EXPECT_EQ(db.lastFailure(), Database::Failure::Statement);

    sqlite3* foreign = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &foreign), SQLITE_OK);
    // While this exclusive lock is held, our reads and writes cannot proceed. Each must then
    // report the file as the cause.
    ASSERT_EQ(sqlite3_exec(foreign, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(db.query("select 编号,标题,日期 from rj"), Database::NoRecordSet);
    EXPECT_EQ(db.lastFailure(), Database::Failure::File);
    EXPECT_FALSE(db.execute("insert into rj (标题) values (?)", {"x"}));
    EXPECT_EQ(db.lastFailure(), Database::Failure::File);
    sqlite3_exec(foreign, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(foreign);

    EXPECT_NE(db.query("select 编号,标题,日期 from rj"), Database::NoRecordSet);
    // A successful query resets lastFailure to None.
    EXPECT_EQ(db.lastFailure(), Database::Failure::None);
    // A connection that was never opened also yields NoRecordSet for a query.
    EXPECT_EQ(Database().query("select 1"), Database::NoRecordSet);
}

// rj.bak is a plain copy of the file: a write must be complete in it at once,
// even while a record set of the writing connection stands on a row.
TEST_F(DatabaseTest, WriteIsInTheFileAtOnce)
{
    const int standing = db.query("select * from rj");
    ASSERT_FALSE(db.atEnd(standing));
    ASSERT_TRUE(db.execute("insert into rj (标题) values (?)", {"新日记"}));

    const QString copy = folder.filePath("rj.bak");
    ASSERT_TRUE(QFile::copy(path(), copy));
    // No -journal file beside the database, so the plain file copy holds the whole committed
    // state.
    EXPECT_FALSE(QFileInfo::exists(path() + "-journal"));
    Database backup;
    ASSERT_TRUE(backup.open(copy, "admin", ""));
    EXPECT_EQ(rowCount(backup, "rj"), 2);
    // The standing set still reads its first row after the write and the copy.
    EXPECT_EQ(db.field(standing, "编号"), QVariant(qint64(539)));
}

TEST_F(DatabaseTest, OpensWithAnyUserAndPasswordInRollbackJournalMode)
{
    Database other;
    ASSERT_TRUE(other.open(path(), "someone", "secret"));
    // Any user name and password opens the file, and the journal mode reported is "delete".
    EXPECT_EQ(column(other, "PRAGMA journal_mode", "journal_mode"), QVariantList{"delete"});
}

TEST(DatabaseOpen, RefusesWhatIsNotADatabaseAndCreatesNothing)
{
    QTemporaryDir folder;
    // The QFile closes when the lambda returns, so the bytes are written before the path is used.
    const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString text = writeFile("text.fdb", "这不是数据库\r\n");
    const QString empty = writeFile("empty.fdb", {});
    const QString missing = folder.filePath("missing.fdb");

    // A text file, an empty file, a missing file and a folder must all be refused. No query can
    // run on any of them.
    for (const QString& path : {text, empty, missing, folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        Database db;
        EXPECT_FALSE(db.open(path, "admin", ""));
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(db.query("select count(*) from sqlite_master"), Database::NoRecordSet);
    }
    // The refused opens leave the missing file uncreated, the empty file at 0 bytes and the text
    // file byte for byte as written.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    QFile readBack(text);
    ASSERT_TRUE(readBack.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBack.readAll(), QByteArray("这不是数据库\r\n"));
}

}  // namespace
