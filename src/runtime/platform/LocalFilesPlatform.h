#pragma once

#include "runtime/platform/Platform.h"

namespace rt {

// The file and ini services on the local disk, shared by the real platform
// and the tests' scripted one: tests run on real files in a temporary folder.
class LocalFilesPlatform : public Platform {
public:
    bool fileExists(const QString& path) override;
    std::optional<QByteArray> readFileUpTo(const QString& path, qint64 maxBytes) override;
    bool writeFileWhole(const QString& path, const QByteArray& bytes) override;
    QString iniRead(const QString& path, const QString& section, const QString& key,
                    const QString& fallback) override;
    bool iniWrite(const QString& path, const QString& section, const QString& key, const QString& value) override;
};

}  // namespace rt
