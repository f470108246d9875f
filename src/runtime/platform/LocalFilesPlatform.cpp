/*
 * Answers Platform's file and ini calls on the local disk by passing each straight to the free
 * functions of WholeFile and IniFile, adding no checks of its own.
 */
#include "runtime/platform/LocalFilesPlatform.h"

#include "runtime/core/IniFile.h"
#include "runtime/core/WholeFile.h"

#include <QFileInfo>

namespace rt {

bool LocalFilesPlatform::fileExists(const QString& path)
{
    // A directory or a missing path gives false; a symbolic link counts as the file it points to.
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> LocalFilesPlatform::readFileUpTo(const QString& path, qint64 maxBytes)
{
    return readWholeFile(path, maxBytes);
}

bool LocalFilesPlatform::writeFileWhole(const QString& path, const QByteArray& bytes)
{
    // Qualified with rt:: because the unqualified name would find this member itself and call it
    // again without end.
    return rt::writeFileWhole(path, bytes);
}

QString LocalFilesPlatform::iniRead(const QString& path, const QString& section, const QString& key,
                                    const QString& fallback)
{
    return readIniValue(path, section, key, fallback);
}

bool LocalFilesPlatform::iniWrite(const QString& path, const QString& section, const QString& key,
                                  const QString& value)
{
    return writeIniValue(path, section, key, value);
}

}  // namespace rt
