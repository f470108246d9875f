#pragma once

// Copies of the diary database that are always whole and always sound. The
// source is read through SQLite's online backup API, so a connection of this
// or another process that is reading or writing it cannot tear the copy. The
// copy goes to a temporary file beside the target (beside the file a link
// names), is checked, flushed to disk, and only then renamed over the
// target: a crash at any moment leaves the target as it was or as the
// complete new copy. A copy is its owner's alone.

#include "store/DiaryFileCheck.h"

#include <QString>

#include <memory>

namespace rt {
class TemporaryFile;
}

namespace store {

enum class CopyResult {
    Copied,
    SourceMissing,
    SourceDamaged,    // not a database, or it fails the quick check
    SourceNotADiary,  // a database the program cannot use as its diary
    SourceBusy,       // another program holds the source locked; a later try may do
    WriteFailed,      // the target's folder or disk refused the copy
};

class DatabaseCopy {
public:
    // Takes the copy of `from` into a temporary file beside `to`; `to` is not
    // touched yet. The copy must pass checkDiaryFile.
    DatabaseCopy(const QString& from, const QString& to);
    // Removes the temporary file unless it was committed.
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    // Copied when the temporary file is ready to replace the target.
    CopyResult result() const { return result_; }
    // For SourceNotADiary: what is wrong with the source, in words for the user.
    QString problem() const { return problem_; }
    // Renames the ready copy over the target; WriteFailed leaves the target
    // as it was.
    CopyResult commit();

private:
    std::unique_ptr<rt::TemporaryFile> copy_;
    CopyResult result_ = CopyResult::WriteFailed;
    QString problem_;
};

// The whole copy in one step.
CopyResult copyDiaryDatabase(const QString& from, const QString& to);

}  // namespace store
