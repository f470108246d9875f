#include "runtime/IniFile.h"
#include "runtime/TextCodec.h"
#include "runtime/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WholeFile, WriteReplacesTheTargetAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rj.bak");
    ASSERT_TRUE(rt::writeFileWhole(path, "old contents that are longer"));
    ASSERT_TRUE(rt::writeFileWhole(path, "new"));
    EXPECT_EQ(rt::readWholeFile(path).value(), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rj.bak"});
}

TEST(WholeFile, CopyOfAMissingFileFailsAndKeepsTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("rj.fdb");
    ASSERT_TRUE(rt::writeFileWhole(target, "diary"));
    EXPECT_FALSE(rt::copyFileWhole(dir.filePath("rj.bak"), target));
    EXPECT_EQ(rt::readWholeFile(target).value(), QByteArray("diary"));
    EXPECT_FALSE(rt::readWholeFile(dir.filePath("missing")).has_value());
}

TEST(WholeFile, WriteIntoAMissingFolderFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(rt::writeFileWhole(dir.filePath("no/such/folder/x"), "x"));
}

TEST(IniFile, ReadsGbkValuesAndDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[history]\r\n1=16054775\r\n2=C:\\Program Files\\1\\皮肤图片\\0.jpg\r\n3=缩放\r\n"));
    EXPECT_EQ(rt::readIniValue(path, "history", "1", "0"), "16054775");
    EXPECT_EQ(rt::readIniValue(path, "history", "2", ""), "C:\\Program Files\\1\\皮肤图片\\0.jpg");
    EXPECT_EQ(rt::readIniValue(path, "history", "3", "0"), "缩放");
    EXPECT_EQ(rt::readIniValue(path, "history", "4", "0"), "0");
    EXPECT_EQ(rt::readIniValue(path, "other", "1", "x"), "x");
    EXPECT_EQ(rt::readIniValue(dir.filePath("none.ini"), "history", "1", "d"), "d");
}

// A hand-edited Skin.ini may pad keys and values: blanks and tabs around a
// value are not part of it, those inside it are.
TEST(IniFile, BlanksAroundAValueAreDropped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[history]\r\n1 =  255 \r\n2=\t/tmp/my pictures/图.jpg \t\r\n"
                                           "3=缩放   \r\n4=   \r\n"));
    const struct {
        const char* key;
        QString value;
    } cases[] = {{"1", "255"}, {"2", "/tmp/my pictures/图.jpg"}, {"3", "缩放"}, {"4", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(rt::readIniValue(path, "history", c.key, "absent"), c.value) << c.key;
}

TEST(IniFile, WriteReplacesOrAddsAndKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[history]\r\n1=0\r\n3=平铺\r\n[other]\r\nk=v\r\n"));
    ASSERT_TRUE(rt::writeIniValue(path, "history", "1", "255"));
    ASSERT_TRUE(rt::writeIniValue(path, "history", "2", "/tmp/图.jpg"));
    ASSERT_TRUE(rt::writeIniValue(path, "new", "a", "b"));
    EXPECT_EQ(rt::decodeGbk(rt::readWholeFile(path).value()),
              "[history]\r\n1=255\r\n3=平铺\r\n2=/tmp/图.jpg\r\n[other]\r\nk=v\r\n[new]\r\na=b\r\n");
}

}  // namespace
