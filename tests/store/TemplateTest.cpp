// The built-in database template that a first start writes as rj.fdb.

#include "TemplateDatabase.h"

#include <QCryptographicHash>
#include <QStringEncoder>

namespace {

// Reads a file from the resource folder named at build time by DIARY_RESOURCES_DIR; a file that
// cannot be opened fails the test and yields empty bytes.
QByteArray sourceFile(const QString& relativePath)
{
    QFile file(QStringLiteral(DIARY_RESOURCES_DIR "/") + relativePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

using TemplateTest = TemplateDatabase;

TEST_F(TemplateTest, HoldsTheThreeTablesWithTheirColumnsInOrder)
{
    // sqlite_master lists the schema; the engine's own tables, such as sqlite_sequence, start with
    // sqlite and are left out.
    EXPECT_EQ(column("select name from sqlite_master where type='table' and name not like 'sqlite%'", "name"),
              (QVariantList{"rj", "用户", "背景皮肤"}));

    const QStringList rj{"编号 INTEGER", "标题 TEXT", "日期 TEXT", "背景颜色 TEXT", "内容 TEXT", "表情 BLOB", "天气 BLOB"};
    const QStringList user{"编号 INTEGER", "用户名 TEXT", "密码 TEXT"};
    const QStringList skin{"编号 INTEGER", "背景皮肤 TEXT", "备注 TEXT", "备注1 TEXT",
                           "备注2 TEXT",   "备注3 TEXT",   "备注4 TEXT", "备注5 TEXT"};
    // Each table is checked for its column names and declared types in order, and for 编号 being its
    // primary key.
    for (const auto& [table, expected] : {std::pair{"rj", rj}, {"用户", user}, {"背景皮肤", skin}}) {
        SCOPED_TRACE(table);
        QStringList columns;
        for (const QVariant& described : column("select name || ' ' || type as c from pragma_table_info(?)", "c", {table}))
            columns << described.toString();
        EXPECT_EQ(columns, expected);
        // pk is the column's position in the primary key: 1 for the only key column, 0 for every
        // other column.
        EXPECT_EQ(column("select pk from pragma_table_info(?) where name='编号'", "pk", {table}),
                  QVariantList{qint64(1)});
    }
}

TEST_F(TemplateTest, CountersGiveTheNextNumbers)
{
    // sqlite_sequence holds the last number each AUTOINCREMENT table gave out; the next insert
    // gets that value plus one.
    EXPECT_EQ(column("select seq from sqlite_sequence where name=?", "seq", {"rj"}), QVariantList{qint64(543)});
    EXPECT_EQ(column("select seq from sqlite_sequence where name=?", "seq", {"用户"}), QVariantList{qint64(24)});
    EXPECT_EQ(column("select seq from sqlite_sequence where name=?", "seq", {"背景皮肤"}), QVariantList{qint64(22)});

    ASSERT_TRUE(db.execute("INSERT INTO rj ([标题],[日期],[背景颜色],[内容],[表情],[天气]) VALUES (?,?,?, ?,?,? )",
                           {"第一篇", "2010-8-22", "", "<P>x</P>", QByteArray("a"), QByteArray("b")}));
    ASSERT_TRUE(db.execute("insert into 用户 (用户名) values (?)", {"另一位"}));
    // 543 + 1 = 544 and 24 + 1 = 25: the counters, not the highest numbers present (539 and 22),
    // decide the next number.
    EXPECT_EQ(column("select 编号 from rj where 标题=?", "编号", {"第一篇"}), QVariantList{qint64(544)});
    EXPECT_EQ(column("select 编号 from 用户 where 用户名=?", "编号", {"另一位"}), QVariantList{qint64(25)});
}

TEST_F(TemplateTest, HelpEntryCarriesTheHelpPageAndItsPictures)
{
    // The fields are read without firstRow, so a new query starts on its first row.
    const int help = db.query("select * from rj");
    EXPECT_EQ(db.field(help, "编号"), QVariant(qint64(539)));
    EXPECT_EQ(db.field(help, "标题"), QVariant("砚舟日记帮助"));
    EXPECT_EQ(db.field(help, "日期"), QVariant("2009-1-24"));
    EXPECT_EQ(db.field(help, "背景颜色"), QVariant(""));
    // The page is stored as text and compared with the UTF-8 source; the two pictures are stored
    // as raw bytes.
    EXPECT_EQ(db.field(help, "内容"), QVariant(QString::fromUtf8(sourceFile("database/help.html"))));
    EXPECT_EQ(db.field(help, "表情"), QVariant(sourceFile("pictures/mood_dazed.gif")));
    EXPECT_EQ(db.field(help, "天气"), QVariant(sourceFile("pictures/weather_cloudy.gif")));
    db.nextRow(help);
    EXPECT_TRUE(db.atEnd(help));
}

TEST_F(TemplateTest, HelpPageIsInTheEditorsForm)
{
    const QString page = column("select 内容 from rj", "内容").value(0).toString();
    EXPECT_TRUE(page.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML><HEAD><TITLE></TITLE>\r\n"));
    EXPECT_TRUE(page.contains("<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR></HEAD>\r\n<BODY>\r\n"));
    EXPECT_EQ(page.count("<BODY>"), 1);
    // Every newline belongs to a CRLF pair.
    EXPECT_EQ(page.count("\n"), page.count("\r\n"));
    // Any lower-case <p would raise the count after upper-casing, so equal counts mean none
    // exists.
    EXPECT_EQ(page.toUpper().count("<P"), page.count("<P"));  // tag names in upper case

    // Eleven numbered sections, in order.
    const QStringList numbers{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一"};
    // Each search starts where the previous section was found, so the sections must also appear in
    // this order.
    qsizetype at = 0;
    for (const QString& number : numbers) {
        at = page.indexOf("<P><STRONG>" + number + "、", at);
        EXPECT_GE(at, 0) << number.toStdString();
    }
}

TEST_F(TemplateTest, DefaultUserHasTheDigestOfTheDefaultPassword)
{
    // The default password 8 is encoded as GB18030 before hashing, and the MD5 digest is compared
    // as lower-case hex.
    const QByteArray gbk = QStringEncoder("GB18030").encode(QStringLiteral("8"));
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(gbk, QCryptographicHash::Md5).toHex());

    const int user = db.query("select * from 用户 ");
    EXPECT_EQ(db.field(user, "编号"), QVariant(qint64(22)));
    EXPECT_EQ(db.field(user, "用户名"), QVariant("砚舟"));
    EXPECT_EQ(db.field(user, "密码"), QVariant(digest));
    db.nextRow(user);
    EXPECT_TRUE(db.atEnd(user));
}

TEST(TemplateFile, IsACompleteRollbackJournalDatabase)
{
    const QByteArray bytes = store::databaseTemplate();
    ASSERT_GE(bytes.size(), 100);
    // Every SQLite file begins with this 16-byte header string, its terminating zero included.
    EXPECT_TRUE(bytes.startsWith(QByteArray("SQLite format 3\0", 16)));
    // Header bytes 18 and 19 are the file format's write and read versions.
    EXPECT_EQ(bytes[18], 1);  // rollback journal, not WAL
    EXPECT_EQ(bytes[19], 1);
    // Reads `length` bytes at `offset` as a big-endian number: bytes 0x10 0x00 give 4096.
    const auto bigEndian = [&](int offset, int length) {
        qint64 value = 0;
        for (int i = 0; i < length; ++i)
            value = value * 256 + quint8(bytes[offset + i]);
        return value;
    };
    // The page size is at offset 16 and the page count at offset 28, so a truncated or padded
    // template fails here.
    EXPECT_EQ(bytes.size(), bigEndian(16, 2) * bigEndian(28, 4));  // page size times page count
}

}  // namespace
