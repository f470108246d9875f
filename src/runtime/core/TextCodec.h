#pragma once

// The program's texts are GBK on disk; GB18030 has the same bytes for every
// GBK character and covers the rest of Unicode.

#include <QByteArray>
#include <QString>

namespace rt {

QByteArray encodeGbk(const QString& text);
QString decodeGbk(const QByteArray& bytes);

}  // namespace rt
