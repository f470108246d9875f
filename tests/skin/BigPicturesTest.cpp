// A picture far below the file limit can still decode to more than the image
// reader holds: such pictures are decoded at the size they are shown, as a
// background and in the mood box, whatever their format, GIF frames
// included. The pictures are made while the tests run (PictureFixtures.h).

#include "DiaryHarness.h"
#include "PictureFixtures.h"
#include "SkinTestSupport.h"

#include "runtime/controls/PictureBox.h"
#include "runtime/core/WholeFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImageReader>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace skintest;

namespace {

const QColor PictureColor(200, 30, 60);
const QColor SecondFrameColor(30, 160, 90);
const QColor OtherColor(40, 60, 220);

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30;
}

struct BigPicture {
    const char* name;
    QSize size;
    std::function<QByteArray()> make;
    bool twoFrames = false;
};

void PrintTo(const BigPicture& picture, std::ostream* out)
{
    *out << picture.name;
}

QByteArray png16Of(QSize size)
{
    fixtures::Png16Picture picture;
    picture.size = size;
    picture.color = PictureColor;
    return fixtures::png16Bytes(picture);
}

// Big pictures of every kind the program reads, each made once for the whole run.
const QList<BigPicture>& bigPictures()
{
    static const QList<BigPicture> pictures{
        {"Jpeg7200x4800", {7200, 4800}, [] { return fixtures::plainJpeg({7200, 4800}, PictureColor, 10); }},
        {"Gif6000x6000", {6000, 6000}, [] { return fixtures::plainGif({6000, 6000}, {PictureColor}); }},
        {"Gif8000x6000TwoFrames",
         {8000, 6000},
         [] { return fixtures::plainGif({8000, 6000}, {PictureColor, SecondFrameColor}); },
         true},
        {"Png16Bit12000x8000", {12000, 8000}, [] { return png16Of({12000, 8000}); }},
    };
    return pictures;
}

const QByteArray& bytesOf(const BigPicture& picture)
{
    static QMap<QString, QByteArray> made;
    QByteArray& bytes = made[picture.name];
    if (bytes.isEmpty())
        bytes = picture.make();
    return bytes;
}

// The share of what the widget shows that has the colour.
double shareOf(QWidget& widget, const QColor& color)
{
    const QImage shot = widget.grab().toImage();
    qint64 matching = 0;
    qint64 all = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            ++all;
            matching += near(shot.pixelColor(x, y), color);
        }
    return all ? double(matching) / all : 0;
}

// Whether the picture's colour covers a good part of what the window shows.
bool showsThePicture(QWidget& window)
{
    return shareOf(window, PictureColor) > 0.1;
}

// The smallest rectangle around what the widget shows in that colour.
QRect partIn(QWidget& widget, const QColor& color)
{
    const QImage shot = widget.grab().toImage();
    QRect part;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (near(shot.pixelColor(x, y), color))
                part |= QRect(x, y, 1, 1);
    return part;
}

// Waits while events run until the widget shows the colour.
bool comesToShow(QWidget& widget, const QColor& color, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (shareOf(widget, color) > 0.3)
            return true;
        QTest::qWait(20);
    }
    return false;
}

QSize pictureSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// Whether Qt's reader refuses to decode the picture whole.
bool refusedWhole(const QByteArray& bytes)
{
    return QImage::fromData(bytes).isNull();
}

// The image reader's limit as Qt 6.4 has it, whatever Qt runs the tests.
class ReaderLimit {
public:
    ReaderLimit() { QImageReader::setAllocationLimit(128); }
    ~ReaderLimit() { QImageReader::setAllocationLimit(before_); }

private:
    const int before_ = QImageReader::allocationLimit();
};

class BigPictures : public ::testing::TestWithParam<BigPicture> {
protected:
    void SetUp() override
    {
        // The fixture is what it claims: too big for the reader to hold whole.
        ASSERT_EQ(pictureSize(bytes()), GetParam().size);
        ASSERT_TRUE(refusedWhole(bytes()));
        ASSERT_LT(bytes().size(), 2 * 1024 * 1024);
        ASSERT_TRUE(rt::writeFileWhole(diary.file("big"), bytes()));
    }

    const QByteArray& bytes() const { return bytesOf(GetParam()); }

    ReaderLimit limit;
    DiaryHarness diary;
};

TEST_P(BigPictures, AStoredOneIsTheBackgroundAtStart)
{
    ASSERT_TRUE(rt::writeFileWhole(diary.file("Skin.ini"),
                                   gbk("[history]\r\n1=0\r\n2=" + diary.file("big") + "\r\n3=缩放\r\n")));
    diary.startAndLogIn();
    EXPECT_EQ(diary.main().backgroundPictureBytes(), bytes());
    EXPECT_TRUE(showsThePicture(diary.main()));
}

TEST_P(BigPictures, TheSkinWindowPreviewsIt)
{
    diary.startAndLogIn();
    diary.whenWindowShows("SkinWindow", [&](rt::Form& window) {
        diary.platform.openFileAnswers.push_back(diary.file("big"));
        QTest::mouseClick(&window.control<QPushButton>("超级按钮3"), Qt::LeftButton);
        window.close();
    });
    diary.main().fire("透明标签7", rt::Event::Pressed);
    EXPECT_TRUE(diary.platform.messages.isEmpty()) << diary.platform.messageTexts().join(' ').toStdString();
    EXPECT_EQ(diary.main().backgroundPictureBytes(), bytes());
    EXPECT_TRUE(showsThePicture(diary.main()));
}

// An entry's mood picture is bytes from the diary put into the box: the box
// shows all of the picture, fitted into it, and plays its frames.
TEST_P(BigPictures, TheMoodBoxShowsItFittedIntoTheBox)
{
    diary.startAndLogIn();
    auto& box = diary.main().control<rt::PictureBox>("图片框1");
    box.setPictureBytes(bytes());
    ASSERT_TRUE(comesToShow(box, PictureColor));
    const QSize fitted = GetParam().size.scaled(box.size(), Qt::KeepAspectRatio);
    const QRect shown = partIn(box, PictureColor);
    EXPECT_NEAR(shown.width(), fitted.width(), 1);
    EXPECT_NEAR(shown.height(), fitted.height(), 1);
    EXPECT_NEAR(shown.center().x(), box.rect().center().x(), 1);
    EXPECT_NEAR(shown.center().y(), box.rect().center().y(), 1);
    EXPECT_EQ(box.toolTip(), QString());
    if (GetParam().twoFrames) {
        EXPECT_TRUE(comesToShow(box, SecondFrameColor));
        EXPECT_TRUE(comesToShow(box, PictureColor));
    }
}

INSTANTIATE_TEST_SUITE_P(OfEveryKind, BigPictures, ::testing::ValuesIn(bigPictures()),
                         [](const ::testing::TestParamInfo<BigPicture>& info) { return info.param.name; });

// A 9000 × 9000 GIF: red in its top left 2000 × 2000 pixels, green in the
// middle, blue elsewhere.
const QByteArray& partedGif()
{
    static const QByteArray bytes = [] {
        fixtures::GifPicture picture;
        picture.size = QSize(9000, 9000);
        picture.palette = {PictureColor, SecondFrameColor, OtherColor};
        picture.pixel = [](int, int x, int y) {
            if (x < 2000 && y < 2000)
                return 0;
            return qAbs(x - 4500) < 1000 && qAbs(y - 4500) < 1000 ? 1 : 2;
        };
        return fixtures::gifBytes(picture);
    }();
    return bytes;
}

// Stretched, a big background covers the window whole; at its own size
// (左上, 平铺, 居中) the window shows the part of it that fits, as it would a
// small one, not the whole picture shrunk.
TEST(BigBackground, IsDrawnAsThePictureModeSays)
{
    ReaderLimit limit;
    ASSERT_TRUE(refusedWhole(partedGif()));
    DiaryHarness diary;
    ASSERT_TRUE(rt::writeFileWhole(diary.file("parted.gif"), partedGif()));
    ASSERT_TRUE(rt::writeFileWhole(diary.file("Skin.ini"),
                                   gbk("[history]\r\n1=0\r\n2=" + diary.file("parted.gif") + "\r\n3=左上\r\n")));
    diary.startAndLogIn();
    rt::Form& main = diary.main();
    ASSERT_EQ(main.pictureMode(), rt::PictureMode::TopLeft);
    ASSERT_LE(main.width(), 2000);
    ASSERT_LE(main.height(), 2000);
    // Controls lie over the background: the colour of the picture's part
    // shows around them, and no other part of the picture does.
    EXPECT_GT(shareOf(main, PictureColor), 0.2);
    EXPECT_EQ(shareOf(main, OtherColor), 0);
    main.setPictureMode(rt::PictureMode::Tile);
    EXPECT_GT(shareOf(main, PictureColor), 0.2);
    EXPECT_EQ(shareOf(main, OtherColor), 0);
    main.setPictureMode(rt::PictureMode::Center);
    EXPECT_GT(shareOf(main, SecondFrameColor), 0.2);
    EXPECT_EQ(shareOf(main, PictureColor), 0);
    EXPECT_EQ(shareOf(main, OtherColor), 0);
    // The whole picture, squeezed: blue around a red corner and a green middle.
    main.setPictureMode(rt::PictureMode::Stretch);
    const QImage shot = main.grab().toImage();
    // Inside the window's border, above the frame label and the left panel.
    EXPECT_TRUE(near(shot.pixelColor(10, 10), PictureColor));
    EXPECT_TRUE(near(shot.pixelColor(10, 200), OtherColor));
    EXPECT_TRUE(near(shot.pixelColor(main.width() - 50, 100), OtherColor));
    EXPECT_GT(shareOf(main, OtherColor), shareOf(main, PictureColor));
}

// A PPM header that declares 20000 × 20000 pixels, with none behind it: a
// format with no decoding at a smaller size.
const QByteArray HugePpmHeader("P6\n20000 20000\n255\n");

// A box whose picture cannot be shown is never silently empty.
TEST(PictureBoxes, APictureThatCannotBeShownIsSaidSo)
{
    ReaderLimit limit;
    DiaryHarness diary;
    diary.startAndLogIn();
    auto& box = diary.main().control<rt::PictureBox>("图片框1");
    ASSERT_EQ(pictureSize(HugePpmHeader), QSize(20000, 20000));
    const struct {
        QByteArray bytes;
        QString toolTip;
    } cases[] = {
        {"not a picture", "无法显示这张图片"},
        {fixtures::plainGif({50, 50}, {PictureColor}).left(13), "无法显示这张图片"},
        {HugePpmHeader, "图片太大，无法显示（20000 × 20000 像素）"},
    };
    for (const auto& c : cases) {
        box.setPictureBytes(c.bytes);
        EXPECT_EQ(box.pictureBytes(), c.bytes);
        EXPECT_EQ(box.text(), "?") << c.toolTip.toStdString();
        EXPECT_EQ(box.toolTip(), c.toolTip);
        // Something shows on the box's ground.
        const QImage shot = box.grab().toImage();
        const QColor ground = shot.pixelColor(0, 0);
        bool marked = false;
        for (int y = 0; y < shot.height() && !marked; ++y)
            for (int x = 0; x < shot.width() && !marked; ++x)
                marked = shot.pixelColor(x, y) != ground;
        EXPECT_TRUE(marked) << c.toolTip.toStdString();
        // The label that pops the mood menu up lies over the box: resting
        // on it shows the box's tip.
        auto& label = diary.main().control<QWidget>("透明标签2");
        const QPoint middle = label.rect().center();
        QHelpEvent rest(QEvent::ToolTip, middle, label.mapToGlobal(middle));
        QApplication::sendEvent(&label, &rest);
        EXPECT_EQ(QToolTip::text(), c.toolTip);
        QToolTip::hideText();
    }
    // A picture after it shows as ever, without the mark.
    box.setPictureBytes(fixtures::plainGif({87, 87}, {PictureColor}));
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(box.toolTip(), QString());
    EXPECT_TRUE(comesToShow(box, PictureColor));
}

}  // namespace
