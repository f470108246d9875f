#pragma once

// Values of a Windows-style ini file ([section] and key=value lines, GBK
// text). Writing keeps every other line as it was and replaces the file whole.

#include <QString>

namespace rt {

QString readIniValue(const QString& path, const QString& section, const QString& key, const QString& fallback);
bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace rt
