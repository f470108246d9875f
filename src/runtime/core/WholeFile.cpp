#include "runtime/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t GroupAndOthers = S_IRWXG | S_IRWXO;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The file at `path` is still the one open as `fd`: a start-up's clean-up
// may have removed it before its lock was taken.
bool stillNamed(int fd, const QString& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(native(path).constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Temporary files carry a marker that no person would put in a name of
// their own, so the clean-up never takes a user's hidden file.
const QString TemporaryMarker = QStringLiteral(".yanzhou-diary-partial-");

// An abandoned temporary file, or an engine's journal beside one: exactly
// the form TemporaryFile makes, the six characters mkostemp fills in last.
const QRegularExpression TemporaryName(QStringLiteral("^\\..+") + QRegularExpression::escape(TemporaryMarker) +
                                       QStringLiteral("[A-Za-z0-9]{6}(-wal|-shm|-journal)?$"));

bool ownersOwnRegularFile(const QString& path)
{
    struct stat info {};
    return ::lstat(native(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & GroupAndOthers) == 0;
}

// Removes the file when no running writer holds its lock.
void removeIfUnlocked(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(native(path).constData());
    ::close(fd);
}

}  // namespace

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    TemporaryFile file(path);
    return file.write(bytes) && file.commit();
}

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since it was measured.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

QString writeTarget(const QString& path)
{
    QFileInfo file(path);
    // A loop of links ends somewhere; the rename then replaces that link.
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName());
}

bool sameFile(const QString& first, const QString& second)
{
    if (writeTarget(first) == writeTarget(second))
        return true;
    struct stat a {};
    struct stat b {};
    return ::stat(native(first).constData(), &a) == 0 && ::stat(native(second).constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

TemporaryFile::TemporaryFile(const QString& target) : target_(writeTarget(target))
{
    const QFileInfo file(target_);
    if (file.exists() && !file.isWritable())
        return;
    const QByteArray pattern =
        native(file.absolutePath() + QStringLiteral("/.") + file.fileName() + TemporaryMarker + QStringLiteral("XXXXXX"));
    // A clean-up at another copy's start may remove the new file before it
    // is locked; then a fresh one is made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray name = pattern;
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return;
        const QString path = QFile::decodeName(name);
        // mkostemp's 0600 is narrowed further by a strict umask.
        if (::flock(fd, LOCK_EX) != 0 || ::fchmod(fd, OwnerOnly) != 0) {
            ::unlink(name.constData());
            ::close(fd);
            return;
        }
        if (stillNamed(fd, path)) {
            fd_ = fd;
            path_ = path;
            return;
        }
        ::close(fd);
    }
}

TemporaryFile::~TemporaryFile()
{
    if (fd_ < 0)
        return;
    if (!path_.isEmpty())
        ::unlink(native(path_).constData());
    ::close(fd_);
}

bool TemporaryFile::write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool TemporaryFile::commit()
{
    if (fd_ < 0 || path_.isEmpty() || ::fsync(fd_) != 0)
        return false;
    if (std::rename(native(path_).constData(), native(target_).constData()) != 0)
        return false;
    path_.clear();
    // The rename itself reaches the disk with the folder.
    syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

void removeAbandonedTemporaries(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList journals;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = TemporaryName.match(name);
        if (!match.hasMatch() || !ownersOwnRegularFile(dir.filePath(name)))
            continue;
        if (match.capturedLength(1) > 0)
            journals << name;
        else
            removeIfUnlocked(dir.filePath(name));
    }
    // A journal goes with its temporary file, once that is gone.
    for (const QString& journal : journals) {
        const QString base = journal.left(journal.lastIndexOf(QLatin1Char('-')));
        if (!QFileInfo::exists(dir.filePath(base)))
            ::unlink(native(dir.filePath(journal)).constData());
    }
}

void makeOwnerOnly(const QString& path)
{
    struct stat info {};
    if (::stat(native(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & GroupAndOthers) != 0)
        ::chmod(native(path).constData(), info.st_mode & ~GroupAndOthers & 07777);
}

}  // namespace rt
