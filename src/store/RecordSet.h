#pragma once

// The cursor of one query: it steps its prepared statement lazily and reads a
// column only when asked, so a list fill never copies contents or pictures.

#include "store/Statement.h"

#include <QStringList>
#include <QVariant>

namespace store {

class RecordSet {
public:
    // `statement` has not been stepped yet; the set moves to its first row.
    explicit RecordSet(StatementPtr statement);

    // False when the engine failed the first step (e.g. the file is locked).
    bool started() const { return state_ != State::Failed; }

    void firstRow();
    bool atEnd();
    void nextRow();
    // The current row's value of `column` (named case-insensitively): qint64,
    // double, QString or QByteArray, or a null QVariant for NULL, an unknown
    // column or no current row.
    QVariant field(const QString& column);

    // Lets go of the engine's read lock while the set stands on a row, so
    // that a write can commit; the set finds its row again when next used.
    void park();

private:
    enum class State { OnRow, Parked, Ended, Failed };

    void run();
    void step();
    void resume();
    int columnIndex(const QString& column) const;

    StatementPtr statement_;
    QStringList columns_;
    qint64 row_ = 0;  // index of the row stood on
    State state_ = State::Ended;
};

}  // namespace store
