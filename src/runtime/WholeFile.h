#pragma once

// File writes that never leave half a file: the bytes go to a temporary file
// beside the target, are flushed, and the temporary replaces the target.

#include <QByteArray>
#include <QString>

#include <optional>

namespace rt {

bool writeFileWhole(const QString& path, const QByteArray& bytes);
bool copyFileWhole(const QString& from, const QString& to);
std::optional<QByteArray> readWholeFile(const QString& path);
// A regular file of at most maxBytes; a device, a directory or a larger file
// gives none.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes);

}  // namespace rt
