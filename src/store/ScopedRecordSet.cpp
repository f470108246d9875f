#include "store/ScopedRecordSet.h"

#include <utility>

namespace store {

ScopedRecordSet::ScopedRecordSet(Database& db, int& word, const QString& sql, const QVariantList& values)
    : db_(&db), word_(&word), handle_(db.query(sql, values))
{
    word = handle_;
}

ScopedRecordSet::ScopedRecordSet(ScopedRecordSet&& other) noexcept
    : db_(std::move(other.db_)), word_(std::exchange(other.word_, nullptr)),
      handle_(std::exchange(other.handle_, Database::NoRecordSet))
{
}

ScopedRecordSet::~ScopedRecordSet()
{
    if (db_)
        db_->close(handle_);
    // A word that names a later set already is that set's.
    if (word_ && *word_ == handle_)
        *word_ = Database::NoRecordSet;
}

}  // namespace store
