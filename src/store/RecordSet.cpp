#include "store/RecordSet.h"

#include <sqlite3.h>

namespace store {

RecordSet::RecordSet(StatementPtr statement) : statement_(std::move(statement))
{
    const int count = sqlite3_column_count(statement_.get());
    for (int i = 0; i < count; ++i)
        columns_.append(QString::fromUtf8(sqlite3_column_name(statement_.get(), i)));
    run();
}

void RecordSet::run()
{
    sqlite3_reset(statement_.get());
    row_ = 0;
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) {
        state_ = State::OnRow;
        return;
    }
    sqlite3_reset(statement_.get());
    state_ = rc == SQLITE_DONE ? State::Ended : State::Failed;
}

void RecordSet::step()
{
    if (sqlite3_step(statement_.get()) == SQLITE_ROW) {
        ++row_;
        return;
    }
    // Past the last row (or failed): release the statement's read lock.
    sqlite3_reset(statement_.get());
    state_ = State::Ended;
}

void RecordSet::resume()
{
    if (state_ != State::Parked)
        return;
    const qint64 target = row_;
    run();
    while (state_ == State::OnRow && row_ < target)
        step();
}

void RecordSet::firstRow()
{
    resume();
    if (state_ == State::OnRow && row_ == 0)
        return;
    run();
}

bool RecordSet::atEnd()
{
    resume();
    return state_ != State::OnRow;
}

void RecordSet::nextRow()
{
    resume();
    if (state_ == State::OnRow)
        step();
}

void RecordSet::park()
{
    if (state_ != State::OnRow)
        return;
    sqlite3_reset(statement_.get());
    state_ = State::Parked;
}

int RecordSet::columnIndex(const QString& column) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RecordSet::field(const QString& column)
{
    resume();
    const int index = columnIndex(column);
    if (state_ != State::OnRow || index < 0)
        return {};
    sqlite3_stmt* statement = statement_.get();
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        const int size = sqlite3_column_bytes(statement, index);
        // An empty blob comes back as a null pointer; it is still bytes.
        return QVariant(size > 0 ? QByteArray(bytes, size) : QByteArray(""));
    }
    default:
        return {};
    }
}

}  // namespace store
