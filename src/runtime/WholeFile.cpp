/*
 * Reads and writes files in one piece. Writes and copies go through QSaveFile, so the target is
 * replaced only on a commit. Reads give either all the bytes or none, and a copy is a whole read
 * followed by a whole write.
 */
#include "runtime/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rt {

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, so the temporary is dropped and the target keeps its old contents.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool copyFileWhole(const QString& from, const QString& to)
{
    const std::optional<QByteArray> bytes = readWholeFile(from);
    // A failed read gives false without the target ever being opened.
    return bytes && writeFileWhole(to, *bytes);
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
    // Reading one byte past the limit catches a file that grew after it was measured: with
    // maxBytes 10, getting 11 bytes means refusal.
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace rt
