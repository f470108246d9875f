#pragma once

// Owns one record set of a connection: the set closes when its owner goes,
// so no set outlives the event that opened it. While it is open, a word of
// the global state may name it, for handlers that pass the set on by that
// word; the word goes back to NoRecordSet when the set closes.

#include "store/Database.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

namespace store {

class ScopedRecordSet {
public:
    // Runs the query on `db` and lets `word` name the set, standing on its
    // first row; a failed query gives an empty, closed set (see Database).
    ScopedRecordSet(Database& db, int& word, const QString& sql, const QVariantList& values = {});
    ScopedRecordSet(ScopedRecordSet&& other) noexcept;
    ScopedRecordSet(const ScopedRecordSet&) = delete;
    ScopedRecordSet& operator=(const ScopedRecordSet&) = delete;
    ScopedRecordSet& operator=(ScopedRecordSet&&) = delete;
    ~ScopedRecordSet();

    int handle() const { return handle_; }

private:
    QPointer<Database> db_;  // a window's connection can go first
    int* word_;
    int handle_;
};

}  // namespace store
