#include "store/DatabaseCopy.h"

#include "runtime/core/WholeFile.h"
#include "store/DatabaseConnection.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace store {

namespace {

CopyResult classifyFailure(int rc)
{
    if (isBusy(rc))
        return CopyResult::SourceBusy;
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
        return CopyResult::SourceDamaged;
    default:
        return CopyResult::WriteFailed;
    }
}

// The source's pages into the empty file `copy`, in one step, under one read
// lock of the source: a consistent snapshot.
CopyResult backupInto(const QString& source, const QString& copy)
{
    int result = SQLITE_OK;
    const ConnectionPtr from = openConnection(source, Access::ReadOnly, result);
    if (!from)
        return classifyFailure(result);
    const ConnectionPtr to = openConnection(copy, Access::ReadWrite, result);
    if (!to)
        return CopyResult::WriteFailed;
    // The copy is a temporary file: no journal is needed, and it is flushed
    // once, as a whole, before it replaces anything.
    sqlite3_exec(to.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        return CopyResult::WriteFailed;
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        return classifyFailure(stepped);
    if (finished != SQLITE_OK)
        return classifyFailure(finished);
    return CopyResult::Copied;
}

// A copy of a diary in WAL mode is one too, and any reader would keep -wal
// and -shm files beside it: it is turned to the rollback journal first.
CopyResult useRollbackJournal(const QString& copy)
{
    int result = SQLITE_OK;
    const ConnectionPtr db = openConnection(copy, Access::ReadWrite, result);
    if (db)
        result = sqlite3_exec(db.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return result == SQLITE_OK ? CopyResult::Copied : classifyFailure(result);
}

CopyResult fromCheck(DiaryFileState state)
{
    switch (state) {
    case DiaryFileState::Good: return CopyResult::Copied;
    case DiaryFileState::Damaged: return CopyResult::SourceDamaged;
    case DiaryFileState::NotADiary: return CopyResult::SourceNotADiary;
    case DiaryFileState::Busy: return CopyResult::SourceBusy;
    case DiaryFileState::Missing: break;
    }
    return CopyResult::WriteFailed;
}

}  // namespace

DatabaseCopy::DatabaseCopy(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isFile()) {
        result_ = CopyResult::SourceMissing;
        return;
    }
    copy_ = std::make_unique<rt::TemporaryFile>(to);
    if (!copy_->isOpen())
        return;
    // SQLite takes the new empty file for an empty database.
    result_ = backupInto(from, copy_->path());
    if (result_ == CopyResult::Copied)
        result_ = useRollbackJournal(copy_->path());
    if (result_ != CopyResult::Copied)
        return;
    // The copy itself, every page of it, is what would replace the target.
    const DiaryFileVerdict verdict = checkDiaryFile(copy_->path());
    result_ = fromCheck(verdict.state);
    problem_ = verdict.problem;
}

DatabaseCopy::~DatabaseCopy() = default;

CopyResult DatabaseCopy::commit()
{
    if (result_ == CopyResult::Copied && !copy_->commit())
        result_ = CopyResult::WriteFailed;
    return result_;
}

CopyResult copyDiaryDatabase(const QString& from, const QString& to)
{
    DatabaseCopy copy(from, to);
    return copy.commit();
}

}  // namespace store
