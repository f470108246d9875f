// The stored form of a password, apart from the windows that use it.

#include "accounts/PasswordDigest.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordDigest, IsMd5OfTheGbkBytesInLowercaseHex)
{
    const struct {
        QString text;
        QString digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"8", "c9f0f895fb98ab9159f51fd0297e236d"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"Abc ", "5af59ec5ad07945e0ad8f611e61326ac"},
        {"中文密码", "cab54837b8cb3345b7d7bd03e904d1c8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accounts::digestPassword(c.text), c.digest) << c.text.toStdString();
}

}  // namespace
