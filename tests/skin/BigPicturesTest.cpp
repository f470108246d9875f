// A picture far below the file limit can still decode to more than the image
// reader holds: such pictures are decoded at the size they are shown.

#include "DiaryHarness.h"
#include "SkinTestSupport.h"

#include "runtime/controls/PictureBox.h"
#include "runtime/core/WholeFile.h"

#include <QMovie>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace skintest;

namespace {

const QColor PictureColor(200, 30, 60);

// A 7200 × 4800 photo as a small JPEG file.
const QByteArray& bigJpeg()
{
    static const QByteArray bytes = [] {
        QImage image(7200, 4800, QImage::Format_RGB32);
        image.fill(PictureColor);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 10);
        return jpeg;
    }();
    return bytes;
}

// Whether the picture's colour covers a good part of what the window shows.
bool showsThePicture(QWidget& window)
{
    const QImage shot = window.grab().toImage();
    qint64 matching = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) {
            const QColor c = shot.pixelColor(x, y);
            matching += qAbs(c.red() - PictureColor.red()) + qAbs(c.green() - PictureColor.green()) +
                            qAbs(c.blue() - PictureColor.blue()) <
                        30;
        }
    return matching * 16 * 10 > qint64(shot.width()) * shot.height();
}

class BigPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture is what it claims: a whole decode of it is refused.
        ASSERT_TRUE(QImage::fromData(bigJpeg()).isNull());
        ASSERT_LT(bigJpeg().size(), 1024 * 1024);
        ASSERT_TRUE(rt::writeFileWhole(diary.file("big.jpg"), bigJpeg()));
    }

    DiaryHarness diary;
};

TEST_F(BigPictures, AStoredBigPictureIsTheBackgroundAtStart)
{
    ASSERT_TRUE(rt::writeFileWhole(diary.file("Skin.ini"),
                                   gbk("[history]\r\n1=0\r\n2=" + diary.file("big.jpg") + "\r\n3=缩放\r\n")));
    diary.startAndLogIn();
    EXPECT_EQ(diary.main().backgroundPictureBytes(), bigJpeg());
    EXPECT_TRUE(showsThePicture(diary.main()));
}

TEST_F(BigPictures, TheSkinWindowPreviewsABigPicture)
{
    diary.startAndLogIn();
    diary.whenWindowShows("SkinWindow", [&](rt::Form& window) {
        diary.platform.openFileAnswers.push_back(diary.file("big.jpg"));
        QTest::mouseClick(&window.control<QPushButton>("超级按钮3"), Qt::LeftButton);
        window.close();
    });
    diary.main().fire("透明标签7", rt::Event::Pressed);
    EXPECT_EQ(diary.main().backgroundPictureBytes(), bigJpeg());
    EXPECT_TRUE(showsThePicture(diary.main()));
    EXPECT_TRUE(diary.platform.messages.isEmpty()) << diary.platform.messageTexts().join(' ').toStdString();
}

// The mood and weather boxes show what an entry holds, a big photo too.
TEST_F(BigPictures, APictureBoxShowsABigPictureFittedIntoIt)
{
    diary.startAndLogIn();
    auto& box = diary.main().control<rt::PictureBox>("图片框1");
    box.setPictureBytes(bigJpeg());
    ASSERT_NE(box.movie(), nullptr);
    const QPixmap shown = box.movie()->currentPixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(7200, 4800).scaled(box.size(), Qt::KeepAspectRatio));
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2).red() / 10, PictureColor.red() / 10);
}

}  // namespace
