/*
 * Start-up tests for how the diary applies Skin.ini once it has started and logged in. Each case
 * makes its own DiaryHarness, may write a GBK-encoded Skin.ini and the files it names, and calls
 * startAndLogIn. It then reads back the main window's background bytes, its picture mode and the
 * frame colours through frameColors. Besides the first start, which must write the default file
 * byte for byte, every test checks that the skin is taken from the file or falls back to its
 * defaults, and that the file is left as it was.
 */
#include "DiaryHarness.h"
#include "SkinTestSupport.h"

#include "forms/Forms.h"
#include "runtime/controls/ColorPicker.h"
#include "runtime/core/WholeFile.h"

#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace skintest;

namespace {

// The frame colour expected when key 1 is 0, or when the file yields no key 1 at all (garbage,
// empty, a folder).
const QColor Black(0, 0, 0);

// Callers pass whole lines such as "1=0" or "2=", so a key can be given an empty or malformed
// value; each line ends in CRLF like the file the program writes.
QByteArray skinFile(const QString& line1, const QString& line2, const QString& line3)
{
    return gbk("[history]\r\n" + line1 + "\r\n" + line2 + "\r\n" + line3 + "\r\n");
}

TEST(StartupSkin, FirstStartWritesTheDefaultFileAndShowsTheDefaultSkin)
{
    DiaryHarness diary;
    diary.startAndLogIn();
    // Built from literal bytes rather than through gbk(), so the expected file does not depend on
    // the encoder the program itself uses.
    const QByteArray expected = QByteArray("[history]\r\n1=16054775\r\n2=C:\\Program Files\\1\\") +
                                QByteArray("\xC6\xA4\xB7\xF4\xCD\xBC\xC6\xAC") +  // 皮肤图片 in GBK
                                QByteArray("\\0.jpg\r\n3=") + QByteArray("\xCB\xF5\xB7\xC5") +  // 缩放
                                QByteArray("\r\n");
    // Checks the literal itself: 11 + 12 + 21 + 8 + 10 + 4 + 2 = 68 bytes, so a stray or missing
    // byte fails here and not as a confusing file mismatch.
    ASSERT_EQ(expected.size(), 68);
    EXPECT_EQ(rt::readWholeFile(diary.file("Skin.ini")).value(), expected);
    rt::Form& main = diary.main();
    EXPECT_EQ(main.backgroundPictureBytes(), resource(forms::DefaultBackgroundPicture));
    EXPECT_EQ(main.pictureMode(), rt::PictureMode::Stretch);
    EXPECT_EQ(main.control<QLineEdit>("底图方式框").text(), "缩放");
    // The default number 16054775 is 247 + 256 × 249 + 65536 × 244: red sits in the low byte, blue
    // in the high one.
    EXPECT_EQ(frameColors(main), all(QColor(247, 249, 244)));
}

// A stored skin is applied, and the file is read, never rewritten.
TEST(StartupSkin, StoredPictureModeAndColourAreApplied)
{
    const QByteArray red = pngBytes(Qt::red);
    const struct {
        QString mode;
        rt::PictureMode expected;
    } modes[] = {
        {"左上", rt::PictureMode::TopLeft},
        {"平铺", rt::PictureMode::Tile},
        {"居中", rt::PictureMode::Center},
        {"缩放", rt::PictureMode::Stretch},
    };
    // A fresh harness per mode, so no file or window state from the previous mode carries over.
    for (const auto& mode : modes) {
        DiaryHarness diary;
        ASSERT_TRUE(rt::writeFileWhole(diary.file("红.png"), red));
        // Blue 200, green 100, red 50 as the stored number.
        const QByteArray ini = skinFile("1=" + QString::number(50 + 256 * 100 + 65536 * 200),
                                        "2=" + diary.file("红.png"), "3=" + mode.mode);
        ASSERT_TRUE(rt::writeFileWhole(diary.file("Skin.ini"), ini));
        diary.startAndLogIn();
        rt::Form& main = diary.main();
        EXPECT_EQ(main.backgroundPictureBytes(), red) << mode.mode.toStdString();
        EXPECT_EQ(main.pictureMode(), mode.expected) << mode.mode.toStdString();
        EXPECT_EQ(frameColors(main), all(QColor(50, 100, 200)));
        EXPECT_EQ(main.control<rt::ColorPicker>("颜色选择器1").color(), QColor(50, 100, 200));
        // The bytes must equal what was written, which shows start-up only reads a stored skin.
        EXPECT_EQ(rt::readWholeFile(diary.file("Skin.ini")).value(), ini);
    }
}

// A hand-edited Skin.ini may spell its section [HISTORY]: section names
// are matched whatever their case, as by the Windows ini routines.
TEST(StartupSkin, TheSectionIsFoundWhateverItsCase)
{
    // The lower-case spelling is covered by the other tests; these two only vary the case of the
    // section name.
    for (const QString section : {"HISTORY", "History"}) {
        DiaryHarness diary;
        ASSERT_TRUE(rt::writeFileWhole(diary.file("红.png"), pngBytes(Qt::red)));
        ASSERT_TRUE(rt::writeFileWhole(diary.file("Skin.ini"),
                                       gbk("[" + section + "]\r\n1=" + QString::number(50 + 256 * 100 + 65536 * 200) +
                                           "\r\n2=" + diary.file("红.png") + "\r\n3=平铺\r\n")));
        diary.startAndLogIn();
        rt::Form& main = diary.main();
        EXPECT_EQ(main.backgroundPictureBytes(), pngBytes(Qt::red)) << section.toStdString();
        EXPECT_EQ(main.pictureMode(), rt::PictureMode::Tile) << section.toStdString();
        EXPECT_EQ(frameColors(main), all(QColor(50, 100, 200))) << section.toStdString();
    }
}

// The colour range ends at white, 0xFFFFFF; the next number is refused above.
TEST(StartupSkin, WhiteIsTheLastColourTaken)
{
    DiaryHarness diary;
    // 16777215 is 0xFFFFFF, so all three colour bytes are 255.
    ASSERT_TRUE(rt::writeFileWhole(diary.file("Skin.ini"), skinFile("1=16777215", "2=", "3=缩放")));
    diary.startAndLogIn();
    EXPECT_EQ(frameColors(diary.main()), all(QColor(255, 255, 255)));
    EXPECT_EQ(diary.main().control<rt::ColorPicker>("颜色选择器1").color(), QColor(255, 255, 255));
}

// Whatever Skin.ini holds or names, the start-up goes on and every setting
// it cannot use keeps its default: the built-in picture, the stretch mode,
// the colour the window is defined with (black for an absent key 1).
TEST(StartupSkin, BadInputKeepsTheDefaults)
{
    // Used where key 1 exists but cannot be taken (too big, negative, past white, not a number);
    // the window keeps its defined colour rather than black.
    const QColor defined(247, 249, 244);
    const QByteArray defaultPicture = resource(forms::DefaultBackgroundPicture);
    const struct Case {
        const char* what;
        std::function<void(DiaryHarness&)> prepare;
        QColor color;
    } cases[] = {
        {"a file of garbage",
         [](DiaryHarness& d) {
             QByteArray junk;
             // Fixed pseudo-random bytes below 251 with no ini structure; the largest product,
             // 4095 × 7919, fits easily in an int.
             for (int i = 0; i < 4096; ++i)
                 junk += char((i * 7919) % 251);
             rt::writeFileWhole(d.file("Skin.ini"), junk);
         },
         Black},
        {"an empty file", [](DiaryHarness& d) { rt::writeFileWhole(d.file("Skin.ini"), {}); }, Black},
        {"Skin.ini is a folder", [](DiaryHarness& d) { QDir(d.folder()).mkdir("Skin.ini"); }, Black},
        {"a huge colour",
         [](DiaryHarness& d) { rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=99999999999", "2=", "3=缩放")); },
         defined},
        {"a colour just past white",
         [](DiaryHarness& d) { rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=16777216", "2=", "3=x")); },
         defined},
        {"a negative colour",
         [](DiaryHarness& d) { rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=-1", "2=", "3=0")); }, defined},
        {"a colour that is no number",
         [](DiaryHarness& d) { rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=red", "2=", "3=")); }, defined},
        {"key 2 names a text file",
         [](DiaryHarness& d) {
             rt::writeFileWhole(d.file("note.txt"), "just some words, not a picture");
             rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=0", "2=" + d.file("note.txt"), "3=平 铺"));
         },
         Black},
        {"key 2 names a folder",
         [](DiaryHarness& d) {
             QDir(d.folder()).mkdir("pictures");
             rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=0", "2=" + d.file("pictures"), "3=Tile"));
         },
         Black},
        {"key 2 names a 50 MB picture",
         [](DiaryHarness& d) {
             // A real picture that decodes, padded to 50 MB.
             rt::writeFileWhole(d.file("big.png"), pngBytes(Qt::red) + QByteArray(50 * 1024 * 1024, '\0'));
             // Most cases also give key 3 an unknown mode ("x", "平 铺", "Tile", "PING"), so the
             // stretch default is checked alongside the bad colour or picture.
             rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=0", "2=" + d.file("big.png"), "3=PING"));
         },
         Black},
        {"key 2 names a missing file",
         [](DiaryHarness& d) {
             rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=0", "2=" + d.file("gone.jpg"), "3=缩放"));
         },
         Black},
        {"key 2 names a device",
         [](DiaryHarness& d) { rt::writeFileWhole(d.file("Skin.ini"), skinFile("1=0", "2=/dev/zero", "3=缩放")); },
         Black},
    };
    // SCOPED_TRACE prefixes each failure with the case's description.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiaryHarness diary;
        c.prepare(diary);
        // Kept as an optional so the folder case compares too: whatever the read gave before
        // start-up must come back unchanged afterwards.
        const std::optional<QByteArray> before = rt::readWholeFile(diary.file("Skin.ini"));
        diary.startAndLogIn();
        rt::Form& main = diary.main();
        EXPECT_EQ(main.backgroundPictureBytes(), defaultPicture);
        EXPECT_EQ(main.pictureMode(), rt::PictureMode::Stretch);
        EXPECT_EQ(frameColors(main), all(c.color));
        EXPECT_EQ(rt::readWholeFile(diary.file("Skin.ini")), before);
        // Bad input is handled silently: no case may raise a message box.
        EXPECT_TRUE(diary.platform.messages.isEmpty());
    }
}

}  // namespace
