/*
 * Prepares exactly one SQL statement and binds positional values to it, reporting through `result`
 * which stage failed; the finalizer lets a unique pointer release statements.
 */
#include "store/Statement.h"

#include <sqlite3.h>

namespace store {

void StatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

namespace {

bool bindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    // Maps each QVariant kind to one bind call; any other kind, such as a date, fails, and
    // prepareBound then reports SQLITE_MISMATCH.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // A non-null pointer even for the empty text: a null one binds NULL.
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Empty bytes bind as a zero-length blob, not NULL.
        if (bytes.isEmpty())
            return sqlite3_bind_zeroblob(statement, index, 0) == SQLITE_OK;
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble()) == SQLITE_OK;
    default:
        return false;
    }
}

// Accepts a tail made only of whitespace and semicolons, so "select 1;" passes but a second
// statement does not.
bool onlyBlanksFollow(const char* tail)
{
    for (; *tail; ++tail) {
        const char c = *tail;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';')
            return false;
    }
    return true;
}

}  // namespace

StatementPtr prepareBound(sqlite3* db, const QString& sql, const QVariantList& values, int& result)
{
    // `result` holds the code of the stage that fails; each check below sets its code before it
    // can return.
    result = SQLITE_MISUSE;
    if (!db)
        return {};
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    // The length counts the terminating NUL that QByteArray keeps after its data.
    result = sqlite3_prepare_v2(db, text.constData(), int(text.size()) + 1, &raw, &tail);
    StatementPtr statement(raw);
    if (result != SQLITE_OK)
        return {};
    // A blank text prepares to no statement at all.
    result = SQLITE_ERROR;
    if (!statement || !onlyBlanksFollow(tail))
        return {};
    // Every placeholder must get a value: two ? with one value fails with SQLITE_RANGE.
    result = SQLITE_RANGE;
    if (sqlite3_bind_parameter_count(statement.get()) != values.size())
        return {};
    result = SQLITE_MISMATCH;
    for (int i = 0; i < values.size(); ++i) {
        if (!bindValue(statement.get(), i + 1, values[i]))
            return {};
    }
    result = SQLITE_OK;
    return statement;
}

}  // namespace store
