// Pictures decoded a row at a time at the size they are shown, against what
// Qt's own readers make of the same bytes where those can hold them.

#include "PictureFixtures.h"

#include "runtime/PictureDecoding.h"
#include "runtime/PictureReading.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>

#include <gtest/gtest.h>

namespace {

const QColor Red(200, 30, 60);
const QColor Green(30, 160, 90);
const QColor Blue(40, 60, 220);
const QColor Yellow(240, 220, 40);

QList<QImage> qtFrames(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QList<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame.convertToFormat(QImage::Format_ARGB32);
    return frames;
}

QList<QImage> ourFrames(const QByteArray& bytes, QRect region = {}, QSize size = {100000, 100000})
{
    rt::GifFrameReader reader(bytes, region, size);
    QList<QImage> frames;
    while (const std::optional<rt::PictureFrame> frame = reader.next())
        frames << frame->image.convertToFormat(QImage::Format_ARGB32);
    return frames;
}

// Pixels that differ (both transparent counts as the same), as text.
QString differences(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("size %1×%2, expected %3×%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            const QRgb a = actual.pixel(x, y);
            if (e == a || (qAlpha(e) == 0 && qAlpha(a) == 0))
                continue;
            if (count++ == 0)
                first = QStringLiteral("(%1, %2) is %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(a, 8, 16, QLatin1Char('0'))
                            .arg(e, 8, 16, QLatin1Char('0'));
        }
    return count ? QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first) : QString();
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// Four colours in stripes and blocks that move from frame to frame; index
// 3 is transparent after the first frame, so later frames lie over earlier.
fixtures::GifPicture patternGif(bool interlaced)
{
    fixtures::GifPicture picture;
    picture.size = QSize(123, interlaced ? 92 : 91);
    picture.palette = {Red, Green, Blue, Yellow};
    picture.frames = 3;
    picture.transparentIndex = 3;
    picture.interlaced = interlaced;
    // An interlaced picture is read from every second row: pairs of rows
    // are alike so that the rows read stand for the others exactly, and
    // the last row is one of a pair.
    picture.pixel = [interlaced](int frame, int x, int y) {
        const int row = interlaced ? y / 2 : y;
        if (frame > 0 && (x / 7 + row / 5 + frame) % 3 == 0)
            return 3;
        return (x / (5 + frame) + row / 3 + frame) % 3;
    };
    return picture;
}

TEST(GifFrames, AtTheirOwnSizeTheFramesAreQtsFrames)
{
    for (const bool interlaced : {false, true}) {
        const QByteArray gif = fixtures::gifBytes(patternGif(interlaced));
        const QList<QImage> expected = qtFrames(gif);
        const QList<QImage> actual = ourFrames(gif);
        ASSERT_EQ(expected.size(), 3);
        ASSERT_EQ(actual.size(), expected.size()) << interlaced;
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(differences(expected[i], actual[i]).toStdString(), "") << "frame " << i << " interlaced " << interlaced;
    }
}

// Frames on a part of the picture, which they leave as they found it, clear
// or as it is when the next one comes.
TEST(GifFrames, FramesOnAPartLeaveWhatTheirDisposalSays)
{
    fixtures::GifPicture picture = patternGif(false);
    picture.frames = 5;
    picture.frameRects = {QRect(0, 0, 123, 91), QRect(10, 20, 50, 30), QRect(40, 5, 70, 60), QRect(0, 50, 123, 41),
                          QRect(30, 30, 20, 20)};
    picture.disposals = {1, 3, 2, 1, 1};
    const QByteArray gif = fixtures::gifBytes(picture);
    const QList<QImage> expected = qtFrames(gif);
    const QList<QImage> actual = ourFrames(gif);
    ASSERT_EQ(expected.size(), 5);
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(differences(expected[i], actual[i]).toStdString(), "") << "frame " << i;
    // Scaled, a frame still shows what its disposal left: the first frame's
    // colours where frame 2's part was cleared are gone.
    const QList<QImage> small = ourFrames(gif, {}, {41, 30});
    ASSERT_EQ(small.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QImage reduced = expected[i].scaled(41, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const QPoint at : {QPoint(5, 5), QPoint(20, 15), QPoint(35, 25), QPoint(25, 3)})
            EXPECT_TRUE(near(small[i].pixelColor(at), reduced.pixelColor(at), 60))
                << "frame " << i << " at " << at.x() << "," << at.y();
    }
}

TEST(GifFrames, LoopCountAndDelaysAreThePictures)
{
    fixtures::GifPicture picture = patternGif(false);
    picture.delayCentiseconds = 25;
    rt::GifFrameReader looping(fixtures::gifBytes(picture), {}, {20, 20});
    ASSERT_TRUE(looping.isValid());
    EXPECT_EQ(looping.pictureSize(), QSize(123, 91));
    EXPECT_EQ(looping.frameSize(), QSize(20, 20));
    const std::optional<rt::PictureFrame> first = looping.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->delayMs, 250);
    EXPECT_EQ(first->image.size(), QSize(20, 20));
    EXPECT_EQ(looping.loopCount(), -1);

    picture.loopsForever = false;
    rt::GifFrameReader once(fixtures::gifBytes(picture), {}, {20, 20});
    int frames = 0;
    while (once.next())
        ++frames;
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(once.loopCount(), 0);
}

// Each pixel shown is the mean of those it stands for.
TEST(GifFrames, ScaledDownEachPixelIsTheMeanOfItsPart)
{
    fixtures::GifPicture picture;
    picture.size = QSize(400, 300);
    picture.palette = {Qt::black, Qt::white, Red, Blue};
    // Left half a fine black and white checkerboard, right half red above blue.
    picture.pixel = [](int, int x, int y) { return x < 200 ? (x + y) % 2 : (y < 150 ? 2 : 3); };
    const QList<QImage> frames = ourFrames(fixtures::gifBytes(picture), {}, {40, 30});
    ASSERT_EQ(frames.size(), 1);
    const QImage& image = frames[0];
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_TRUE(near(image.pixelColor(5, 5), QColor(128, 128, 128), 2)) << image.pixelColor(5, 5).name().toStdString();
    EXPECT_TRUE(near(image.pixelColor(30, 5), Red));
    EXPECT_TRUE(near(image.pixelColor(30, 25), Blue));
}

TEST(GifFrames, ARegionIsThatPartOfEveryFrame)
{
    const QByteArray gif = fixtures::gifBytes(patternGif(false));
    const QList<QImage> whole = qtFrames(gif);
    const QRect region(17, 9, 60, 44);
    const QList<QImage> parts = ourFrames(gif, region, region.size());
    ASSERT_EQ(parts.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i)
        EXPECT_EQ(differences(whole[i].copy(region), parts[i]).toStdString(), "") << "frame " << i;
}

TEST(GifFrames, BytesThatAreNoGifGiveNoFrame)
{
    const QByteArray gif = fixtures::plainGif({50, 40}, {Red});
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a picture"), gif.left(10), QByteArray("GIF89a")}) {
        rt::GifFrameReader reader(bytes, {}, {10, 10});
        EXPECT_FALSE(reader.next()) << bytes.toStdString();
    }
    // A frame cut short shows the rows that came.
    rt::GifFrameReader cut(gif.left(gif.size() - 8), {}, {50, 40});
    ASSERT_TRUE(cut.isValid());
    EXPECT_TRUE(cut.next());
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

QImage qtPng(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
}

QImage ourPng(const QByteArray& bytes, QRect region = {}, QSize size = {100000, 100000})
{
    return rt::readPngRegion(bytes, region, size).convertToFormat(QImage::Format_ARGB32);
}

QImage pattern(QImage::Format format)
{
    QImage image(71, 53, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, x % 5 == 0 ? 255 : 128 + y));
    if (format == QImage::Format_Indexed8)
        return image.convertToFormat(QImage::Format_RGB32).convertToFormat(format, Qt::ThresholdDither);
    return image.convertToFormat(format);
}

TEST(PngRegion, AtItsOwnSizeEveryKindIsQtsPicture)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Grayscale8,
                                        QImage::Format_Indexed8, QImage::Format_Mono, QImage::Format_RGBX64,
                                        QImage::Format_RGBA64, QImage::Format_Grayscale16}) {
        const QByteArray png = pngOf(pattern(format));
        QImage expected = qtPng(png);
        // Sixteen bits a channel are read as eight.
        if (format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64 ||
            format == QImage::Format_Grayscale16)
            expected = QImage::fromData(png, "PNG")
                           .convertToFormat(QImage::Format_ARGB32)
                           .convertToFormat(QImage::Format_ARGB32);
        const QImage actual = ourPng(png);
        int worst = 0;
        ASSERT_EQ(actual.size(), expected.size()) << format;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb e = expected.pixel(x, y);
                const QRgb a = actual.pixel(x, y);
                if (qAlpha(e) == 0 && qAlpha(a) == 0)
                    continue;
                // Premultiplied on the way: a channel of a half transparent pixel may move by one.
                for (const int shift : {0, 8, 16, 24})
                    worst = std::max(worst, qAbs(int((e >> shift) & 0xFF) - int((a >> shift) & 0xFF)));
            }
        EXPECT_LE(worst, 2) << "format " << format;
    }
}

TEST(PngRegion, AnInterlacedPictureIsReadFromItsLastPass)
{
    fixtures::Png16Picture picture;
    picture.size = QSize(67, 45);
    picture.interlaced = true;
    picture.pixel = [](int x, int y) { return QColor((x * 20) % 256, (y / 2 * 30) % 256, 90); };
    const QByteArray png = fixtures::png16Bytes(picture);
    const QImage actual = ourPng(png);
    ASSERT_EQ(actual.size(), picture.size);
    for (int y = 0; y < 44; ++y)  // the last row has no odd partner
        for (int x = 0; x < 67; ++x)
            ASSERT_TRUE(near(actual.pixelColor(x, y), picture.pixel(x, y), 1)) << x << "," << y;
}

TEST(PngRegion, ARegionScaledIsTheMeanOfItsPart)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Blue);
    for (int y = 100; y < 200; ++y)
        for (int x = 150; x < 300; ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    const QByteArray png = pngOf(image);
    const QImage part = ourPng(png, QRect(150, 100, 150, 100), QSize(15, 10));
    ASSERT_EQ(part.size(), QSize(15, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_TRUE(near(part.pixelColor(x, y), QColor(128, 128, 128), 2)) << x << "," << y;
    EXPECT_TRUE(near(ourPng(png, {}, {30, 20}).pixelColor(2, 2), Blue));
    EXPECT_TRUE(ourPng("not a picture").isNull());
    EXPECT_TRUE(ourPng(png.left(png.size() / 2)).isNull());
    EXPECT_TRUE(ourPng(png, QRect(400, 0, 10, 10), {10, 10}).isNull());
}

// Pictures over the reader's limit, with the limit set low for small fixtures.
class OverTheLimit : public ::testing::Test {
protected:
    void SetUp() override { QImageReader::setAllocationLimit(16); }
    void TearDown() override { QImageReader::setAllocationLimit(before_); }

    // A picture of each format the program meets, `size` large, one colour.
    static QList<std::pair<const char*, QByteArray>> pictures(QSize size, const QColor& color)
    {
        fixtures::Png16Picture png;
        png.size = size;
        png.color = color;
        return {{"gif", fixtures::plainGif(size, {color})},
                {"png", fixtures::png16Bytes(png)},
                {"jpeg", fixtures::plainJpeg(size, color, 90)}};
    }

private:
    const int before_ = QImageReader::allocationLimit();
};

// A big picture decoded smaller still covers what it is shown over in both
// directions, whichever is the picture's longer side.
TEST_F(OverTheLimit, ABigPictureCoversTheShownSizeInBothDirections)
{
    const QSize screen(800, 600);
    for (const QSize size : {QSize(4000, 1500), QSize(1500, 4000)})
        for (const auto& [format, bytes] : pictures(size, Red)) {
            ASSERT_FALSE(rt::decodesWhole(bytes)) << format;
            const QImage image = rt::readPicture(bytes, screen);
            const std::string what = std::string(format) + " " + std::to_string(size.width());
            ASSERT_FALSE(image.isNull()) << what;
            EXPECT_GE(image.width(), screen.width()) << what;
            EXPECT_GE(image.height(), screen.height()) << what;
            // No larger than that: as wide or as high as the screen.
            EXPECT_TRUE(image.width() == screen.width() || image.height() == screen.height()) << what;
            EXPECT_NEAR(double(image.width()) / image.height(), double(size.width()) / size.height(), 0.01) << what;
            EXPECT_TRUE(near(image.pixelColor(image.width() / 2, image.height() / 2), Red, 6)) << what;
        }
    EXPECT_EQ(rt::coveringSize({7200, 4800}, {1366, 768}), QSize(1366, 911));
    EXPECT_EQ(rt::coveringSize({4000, 1500}, {800, 600}), QSize(1600, 600));
}

TEST_F(OverTheLimit, ARegionOfABigPictureIsReadAtItsOwnSize)
{
    for (const auto& [format, bytes] : pictures({4000, 1500}, Green)) {
        const QImage part = rt::readPictureRegion(bytes, QRect(3500, 1000, 800, 600));
        EXPECT_EQ(part.size(), QSize(500, 500)) << format;
        EXPECT_TRUE(near(part.pixelColor(250, 250), Green, 6)) << format;
    }
}

}  // namespace
