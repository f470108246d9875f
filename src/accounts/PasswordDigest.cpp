/*
 * Hashes the password's GBK bytes with MD5 and returns the 32 hex digits as a QString.
 */
#include "accounts/PasswordDigest.h"

#include "runtime/core/TextCodec.h"

#include <QCryptographicHash>

namespace accounts {

QString digestPassword(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(rt::encodeGbk(text), QCryptographicHash::Md5).toHex());
}

}  // namespace accounts
