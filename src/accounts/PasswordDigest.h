#pragma once

#include <QString>

namespace accounts {

// The stored form of a password: MD5 of its GBK bytes as 32 lowercase hex digits.
QString digestPassword(const QString& text);

}  // namespace accounts
