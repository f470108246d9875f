#include "store/DatabaseCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// Waits this long for a writer of the source (another copy of the program)
// to finish its transaction.
constexpr int BusyTimeoutMs = 5000;

struct Connection {
    ~Connection() { sqlite3_close_v2(db); }
    sqlite3* db = nullptr;
};

bool openConnection(Connection& connection, const QString& path, int flags)
{
    return sqlite3_open_v2(QFile::encodeName(path).constData(), &connection.db, flags, nullptr) == SQLITE_OK;
}

CopyResult classifyFailure(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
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
    Connection from;
    if (!openConnection(from, source, SQLITE_OPEN_READONLY))
        return CopyResult::SourceDamaged;
    sqlite3_busy_timeout(from.db, BusyTimeoutMs);
    Connection to;
    if (!openConnection(to, copy, SQLITE_OPEN_READWRITE))
        return CopyResult::WriteFailed;
    // The copy is a temporary file: no journal is needed, and it is flushed
    // once, as a whole, before it replaces anything.
    sqlite3_exec(to.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(to.db, "main", from.db, "main");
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

bool syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

CopyResult fromCheck(DiaryFileState state)
{
    switch (state) {
    case DiaryFileState::Good: return CopyResult::Copied;
    case DiaryFileState::Damaged: return CopyResult::SourceDamaged;
    case DiaryFileState::NotADiary: return CopyResult::SourceNotADiary;
    case DiaryFileState::Missing: break;
    }
    return CopyResult::WriteFailed;
}

}  // namespace

DatabaseCopy::DatabaseCopy(const QString& from, const QString& to) : target_(to)
{
    if (!QFileInfo(from).isFile()) {
        result_ = CopyResult::SourceMissing;
        return;
    }
    const QFileInfo target(to);
    copy_ = std::make_unique<QTemporaryFile>(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    // The empty file stays when closed; SQLite takes it for an empty database.
    if (!copy_->open()) {
        copy_.reset();
        return;
    }
    copy_->close();
    result_ = backupInto(from, copy_->fileName());
    if (result_ == CopyResult::Copied)
        result_ = fromCheck(checkDiaryFile(copy_->fileName()));
    if (result_ == CopyResult::Copied && !syncPath(copy_->fileName(), O_RDONLY))
        result_ = CopyResult::WriteFailed;
}

DatabaseCopy::~DatabaseCopy() = default;

CopyResult DatabaseCopy::commit()
{
    if (result_ != CopyResult::Copied)
        return result_;
    const QString copy = copy_->fileName();
    // A replaced file keeps who may read it; a new one is its owner's alone.
    if (QFileInfo::exists(target_))
        copy_->setPermissions(QFile::permissions(target_));
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target_).constData()) != 0) {
        result_ = CopyResult::WriteFailed;
        return result_;
    }
    copy_->setAutoRemove(false);
    copy_.reset();
    // The rename itself reaches the disk with the folder.
    syncPath(QFileInfo(target_).absolutePath(), O_RDONLY | O_DIRECTORY);
    return result_;
}

CopyResult copyDiaryDatabase(const QString& from, const QString& to)
{
    DatabaseCopy copy(from, to);
    return copy.commit();
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace store
