#pragma once

// File writes that never leave half a file and never show the diary's text
// to another user: the bytes go to an owner-only temporary file beside the
// target, are flushed, and the temporary replaces the target.

#include <QByteArray>
#include <QString>

#include <optional>

namespace rt {

bool writeFileWhole(const QString& path, const QByteArray& bytes);
std::optional<QByteArray> readWholeFile(const QString& path);
// A regular file of at most maxBytes; a device, a directory or a larger file
// gives none.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes);

// The file that a write to `path` replaces: a symbolic link is followed to
// the file it names, so that the link stays a link, and the folder is
// absolute and free of links. The file itself need not exist.
QString writeTarget(const QString& path);

// True when both names reach the same file: the same write target, or the
// same device and inode (a hard link).
bool sameFile(const QString& first, const QString& second);

// A temporary file ".<name>.yanzhou-diary-partial-XXXXXX" beside the write target of `target`,
// owner-only whatever the umask, and locked for as long as it is open, so
// that removeAbandonedTemporaries of another copy of the program leaves it
// alone. It replaces the target only when committed and is removed
// otherwise. A target that exists but may not be written is refused.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    QString path() const { return path_; }
    bool write(const QByteArray& bytes);
    // Flushes the file to disk, renames it over the target and flushes the
    // folder; false leaves the target as it was.
    bool commit();

private:
    QString target_;
    QString path_;
    int fd_ = -1;
};

// Removes the temporary files in `folder` that a writer killed midway left
// behind: those of TemporaryFile's naming, the owner's alone, that no
// running writer holds locked, with the journal files an engine kept beside
// them. A hidden file of any other name is the user's and stays.
void removeAbandonedTemporaries(const QString& folder);

// Takes away the access of group and others from an existing file.
void makeOwnerOnly(const QString& path);

}  // namespace rt
