#include "store/DiaryFileCheck.h"

#include "store/DatabaseConnection.h"
#include "store/Statement.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <sqlite3.h>

#include <functional>
#include <optional>

namespace store {

namespace {

struct DiaryTable {
    QString name;
    QStringList columns;
    // Written as text: a column of a numeric kind would store "007" as 7.
    QStringList textColumns;
};

const DiaryTable DiaryTables[] = {
    {QStringLiteral("rj"),
     {"编号", "标题", "日期", "背景颜色", "内容", "表情", "天气"},
     {"标题", "日期", "背景颜色", "内容"}},
    {QStringLiteral("用户"), {"编号", "用户名", "密码"}, {"用户名", "密码"}},
};

const QString IdColumn = QStringLiteral("编号");

DiaryFileVerdict failed(int result)
{
    return {isBusy(result) ? DiaryFileState::Busy : DiaryFileState::Damaged, {}};
}

DiaryFileVerdict notADiary(const QString& problem)
{
    return {DiaryFileState::NotADiary, problem};
}

bool isGood(const DiaryFileVerdict& verdict)
{
    return verdict.state == DiaryFileState::Good;
}

QString columnText(sqlite3_stmt* row, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
}

// Runs `sql` and hands each row to `row` until it answers false. Good when
// every row was read or the walk was stopped; the engine's failure otherwise.
DiaryFileVerdict eachRow(sqlite3* db, const QString& sql, const QVariantList& values,
                         const std::function<bool(sqlite3_stmt*)>& row)
{
    int result = SQLITE_OK;
    StatementPtr statement = prepareBound(db, sql, values, result);
    if (!statement)
        return failed(result);
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        if (!row(statement.get()))
            return {};
    return result == SQLITE_DONE ? DiaryFileVerdict{} : failed(result);
}

// The engine answers a single row "ok" when it finds nothing wrong.
DiaryFileVerdict quickCheck(sqlite3* db)
{
    QStringList answers;
    const DiaryFileVerdict read = eachRow(db, QStringLiteral("PRAGMA quick_check"), {}, [&](sqlite3_stmt* row) {
        answers << columnText(row, 0);
        return true;
    });
    if (!isGood(read))
        return read;
    return answers == QStringList{QStringLiteral("ok")} ? DiaryFileVerdict{} : DiaryFileVerdict{DiaryFileState::Damaged, {}};
}

// The first value of the first row, when there is one.
DiaryFileVerdict firstValue(sqlite3* db, const QString& sql, const QVariantList& values, std::optional<QString>& value)
{
    return eachRow(db, sql, values, [&](sqlite3_stmt* row) {
        value = columnText(row, 0);
        return false;
    });
}

struct Column {
    QString type;
    int primaryKey = 0;  // its place in the primary key, 0 when not in it
};

// The declared kind keeps a text as it was given: SQLite's rules of type
// affinity, TEXT or none; INTEGER, REAL and NUMERIC turn "1.50" into 1.5.
bool keepsTexts(const QString& declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return false;
    for (const char* text : {"CHAR", "CLOB", "TEXT", "BLOB"})
        if (type.contains(QLatin1String(text)))
            return true;
    return type.trimmed().isEmpty();
}

// The program never gives 编号 when it inserts: only a column that is the
// table's row number (INTEGER PRIMARY KEY of a table with row numbers)
// numbers new rows itself and holds nothing but integers. A primary key
// that is not the row number has an index of its own.
DiaryFileVerdict numbersItsRows(sqlite3* db, const DiaryTable& table, const QHash<QString, Column>& columns)
{
    int keyColumns = 0;
    for (const Column& column : columns)
        keyColumns += column.primaryKey > 0 ? 1 : 0;
    const Column id = columns.value(IdColumn);
    bool keyIndex = false;
    const DiaryFileVerdict indexes = eachRow(db, QStringLiteral("select origin from pragma_index_list(?)"),
                                             {table.name}, [&](sqlite3_stmt* row) {
                                                 keyIndex = columnText(row, 0) == QLatin1String("pk");
                                                 return !keyIndex;
                                             });
    if (!isGood(indexes))
        return indexes;
    if (keyColumns == 1 && id.primaryKey == 1 && id.type.trimmed().compare("INTEGER", Qt::CaseInsensitive) == 0 &&
        !keyIndex)
        return {};
    // Name a row that shows it, when one does.
    std::optional<QString> odd;
    const DiaryFileVerdict read = firstValue(
        db, QStringLiteral("select quote(编号) from \"%1\" where typeof(编号) <> 'integer'").arg(table.name), {}, odd);
    if (!isGood(read))
        return read;
    if (odd)
        return notADiary(QStringLiteral("表“%1”中有不是整数的编号 %2").arg(table.name, *odd));
    return notADiary(QStringLiteral("表“%1”的“编号”不是自动编号的整数主键").arg(table.name));
}

DiaryFileVerdict tableState(sqlite3* db, const DiaryTable& table)
{
    std::optional<QString> kind;
    const DiaryFileVerdict found = firstValue(
        db, QStringLiteral("select type from sqlite_schema where name = ? collate nocase and type in ('table', 'view')"),
        {table.name}, kind);
    if (!isGood(found))
        return found;
    if (!kind)
        return notADiary(QStringLiteral("缺少表“%1”").arg(table.name));
    if (*kind != QLatin1String("table"))
        return notADiary(QStringLiteral("“%1”是视图而不是表").arg(table.name));

    // Column names, like table names, are the same in any letter case.
    QHash<QString, Column> columns;
    const DiaryFileVerdict read = eachRow(db, QStringLiteral("select name, type, pk from pragma_table_info(?)"),
                                          {table.name}, [&](sqlite3_stmt* row) {
                                              columns.insert(columnText(row, 0).toLower(),
                                                             {columnText(row, 1), sqlite3_column_int(row, 2)});
                                              return true;
                                          });
    if (!isGood(read))
        return read;
    for (const QString& column : table.columns)
        if (!columns.contains(column.toLower()))
            return notADiary(QStringLiteral("表“%1”缺少列“%2”").arg(table.name, column));
    for (const QString& column : table.textColumns)
        if (!keepsTexts(columns[column.toLower()].type))
            return notADiary(QStringLiteral("表“%1”的列“%2”是数值类型，存入的文字会被改变").arg(table.name, column));
    return numbersItsRows(db, table, columns);
}

// A trigger would change other rows whenever the program saves or deletes
// one, and nothing would tell.
DiaryFileVerdict noTriggers(sqlite3* db)
{
    std::optional<QString> trigger;
    const DiaryFileVerdict read =
        firstValue(db, QStringLiteral("select name from sqlite_schema where type = 'trigger'"), {}, trigger);
    if (!isGood(read))
        return read;
    return trigger ? notADiary(QStringLiteral("含有触发器“%1”，它会在保存或删除日记时改动别的数据").arg(*trigger))
                   : DiaryFileVerdict{};
}

// The form in which the program stores a password: 32 lowercase hex digits.
bool isPasswordDigest(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    return true;
}

// The login takes the first row of this very query: someone must be able
// to log in as that user.
DiaryFileVerdict firstUserCanLogIn(sqlite3* db)
{
    std::optional<QHash<QString, QString>> user;
    const DiaryFileVerdict read = eachRow(db, QStringLiteral("select * from 用户 "), {}, [&](sqlite3_stmt* row) {
        user.emplace();
        for (int column = 0; column < sqlite3_column_count(row); ++column)
            user->insert(QString::fromUtf8(sqlite3_column_name(row, column)).toLower(), columnText(row, column));
        return false;
    });
    if (!isGood(read))
        return read;
    if (!user)
        return notADiary(QStringLiteral("表“用户”中没有任何用户，无法登录"));
    if (user->value(QStringLiteral("用户名")).isEmpty())
        return notADiary(QStringLiteral("第一个用户没有用户名，无法登录"));
    if (!isPasswordDigest(user->value(QStringLiteral("密码"))))
        return notADiary(QStringLiteral("第一个用户的密码不是本程序保存的形式，任何密码都无法登录"));
    return {};
}

DiaryFileVerdict check(const QString& path, bool everyPage)
{
    if (!QFileInfo(path).isFile())
        return {DiaryFileState::Missing, {}};
    int result = SQLITE_OK;
    const ConnectionPtr db = openConnection(path, Access::ReadOnly, result);
    if (!db)
        return failed(result);
    if (everyPage) {
        const DiaryFileVerdict pages = quickCheck(db.get());
        if (!isGood(pages))
            return pages;
    }
    for (const DiaryTable& table : DiaryTables) {
        const DiaryFileVerdict verdict = tableState(db.get(), table);
        if (!isGood(verdict))
            return verdict;
    }
    const DiaryFileVerdict triggers = noTriggers(db.get());
    return isGood(triggers) ? firstUserCanLogIn(db.get()) : triggers;
}

}  // namespace

DiaryFileVerdict checkDiaryFile(const QString& path)
{
    return check(path, true);
}

DiaryFileVerdict checkDiaryTables(const QString& path)
{
    return check(path, false);
}

}  // namespace store
