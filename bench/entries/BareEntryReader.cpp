/*
 * Reads diary entries straight through the SQLite C API on a read-only connection of its own, as
 * the baseline for the program's list and entry reads. The constructor opens the connection and
 * the destructor closes it; fillList and read each prepare a statement, bind their one parameter,
 * step through the rows and finalize the statement before returning. The two column helpers copy a
 * column into Qt types, text as UTF-8 and blobs as raw bytes.
 */
#include "BareEntryReader.h"

#include "runtime/controls/ReportList.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

QString text(sqlite3_stmt* statement, int column)
{
    // Text is fetched before its length so that sqlite3_column_bytes counts the UTF-8 form; a NULL
    // column gives an empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

QByteArray bytes(sqlite3_stmt* statement, int column)
{
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                      sqlite3_column_bytes(statement, column));
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return statement;
}

}  // namespace

BareEntryReader::BareEntryReader(const QString& databasePath)
{
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + databasePath.toStdString());
}

BareEntryReader::~BareEntryReader()
{
    sqlite3_close_v2(db_);
}

void BareEntryReader::fillList(const char* sql, rt::ReportList& list, const QString& pattern)
{
    sqlite3_stmt* statement = prepare(db_, sql);
    if (!pattern.isNull()) {
        const QByteArray utf8 = pattern.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `utf8` is destroyed when this block
        // ends, before the statement steps.
        sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    list.clearRows();
    // Painting is off during the fill so the list redraws once. Column 0 shows the running number
    // n + 1 and keeps 编号 as the row's item value.
    list.setUpdatesEnabled(false);
    for (int n = 0; sqlite3_step(statement) == SQLITE_ROW; ++n) {
        const int row = list.appendRow(QString::number(n + 1), sqlite3_column_int64(statement, 0));
        list.setCell(row, 1, text(statement, 1));
        list.setCell(row, 2, text(statement, 2));
    }
    list.setUpdatesEnabled(true);
    sqlite3_finalize(statement);
}

BareEntry BareEntryReader::read(qint64 id)
{
    sqlite3_stmt* statement = prepare(db_, "select 标题,日期,背景颜色,内容,表情,天气 from rj where 编号=?");
    sqlite3_bind_int64(statement, 1, id);
    BareEntry entry;
    // When no row has this 编号, the default BareEntry is returned with every field empty.
    if (sqlite3_step(statement) == SQLITE_ROW)
        entry = {text(statement, 0), text(statement, 1), text(statement, 2),
                 text(statement, 3), bytes(statement, 4), bytes(statement, 5)};
    sqlite3_finalize(statement);
    return entry;
}
