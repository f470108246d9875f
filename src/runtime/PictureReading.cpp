/*
 * Decides, from the header the image reader reports, whether a picture can be read whole within
 * QImageReader::allocationLimit(). If it cannot, the picture is decoded at a covering size through
 * GifFrameReader, readPngRegion, or the reader's own clipped and scaled decoding. readPicture and
 * readPictureRegion share readHeader and readScaled. ScaledFrames keeps the bytes and, for a GIF,
 * a GifFrameReader, so next() yields successive frames; for any other format it reads one still
 * through readPicture and then reports no more.
 */
#include "runtime/PictureReading.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

struct Header {
    QSize size;
    QByteArray format;
    double bytesPerPixel = 4;  // what the reader allocates a pixel, at least a colour photo's four
};

Header readHeader(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // size() and format() come from the header alone; nothing is decoded here.
    Header header{reader.size(), reader.format()};
    const QImage::Format format = reader.imageFormat();
    if (format != QImage::Format_Invalid)
        header.bytesPerPixel = std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
    return header;
}

double allocationLimitBytes()
{
    // allocationLimit() is in megabytes; a limit of 0 or less is treated by holdsWhole as no
    // limit.
    return QImageReader::allocationLimit() * 1024.0 * 1024.0;
}

bool holdsWhole(const Header& header)
{
    const double limit = allocationLimitBytes();
    // An invalid size also counts as whole, so readWhole reports the failure. For example, a 6000
    // × 6000 picture at 4 bytes a pixel is 144,000,000 bytes, compared against the limit in bytes.
    return limit <= 0 || !header.size.isValid() ||
           header.bytesPerPixel * header.size.width() * header.size.height() <= limit;
}

QImage readWhole(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read();
}

// `region` of the picture at `size`, never holding the picture whole.
QImage readScaled(const QByteArray& bytes, const Header& header, const QRect& region, const QSize& size)
{
    if (header.format == "gif") {
        // A still read of a GIF takes only its first composed frame.
        GifFrameReader gif(bytes, region, size);
        const std::optional<PictureFrame> first = gif.next();
        return first ? first->image : QImage();
    }
    if (header.format == "png")
        return readPngRegion(bytes, region, size);
    // The reader's own decoding of a part and at a size; JPEG holds only
    // that, other formats may refuse.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (region != QRect(QPoint(0, 0), header.size))
        reader.setClipRect(region);
    // The scaled size applies to the clipped part, so `size` is the size of the region as decoded.
    reader.setScaledSize(size);
    return reader.read();
}

}  // namespace

QSize pictureSize(const QByteArray& bytes)
{
    return readHeader(bytes).size;
}

bool decodesWhole(const QByteArray& bytes)
{
    return holdsWhole(readHeader(bytes));
}

QSize coveringSize(const QSize& pictureSize, const QSize& shownSize)
{
    // An empty picture or shown size gives back the picture's own size unchanged.
    if (pictureSize.isEmpty() || shownSize.isEmpty())
        return pictureSize;
    const double width = pictureSize.width();
    const double height = pictureSize.height();
    // The larger ratio makes both directions cover. For example, an 8000 × 4000 picture shown at
    // 1000 × 800 has ratios 0.125 and 0.2; 0.2 gives 1600 × 800.
    double factor = std::max(shownSize.width() / width, shownSize.height() / height);
    // Never more than the reader would hold, with room for its row padding.
    const double limit = allocationLimitBytes();
    if (limit > 0)
        factor = std::min(factor, 0.95 * std::sqrt(limit / (4.0 * width * height)));
    factor = std::min(factor, 1.0);
    // Rounded up: a picture a pixel short of the screen does not cover it.
    const auto scaled = [factor](double length) { return std::max(1, int(std::ceil(length * factor - 1e-6))); };
    return QSize(std::min(pictureSize.width(), scaled(width)), std::min(pictureSize.height(), scaled(height)));
}

QImage readPicture(const QByteArray& bytes, const QSize& shownSize)
{
    const Header header = readHeader(bytes);
    // An empty shown size reads the picture whole even when it is too large, leaving the reader's
    // limit to decide.
    if (holdsWhole(header) || shownSize.isEmpty())
        return readWhole(bytes);
    const QSize size = coveringSize(header.size, shownSize);
    return readScaled(bytes, header, QRect(QPoint(0, 0), header.size), size);
}

QImage readPictureRegion(const QByteArray& bytes, const QRect& region)
{
    const Header header = readHeader(bytes);
    const QRect part = region.intersected(QRect(QPoint(0, 0), header.size));
    if (part.isEmpty())
        return {};
    // The region is decoded at its own size, so no scaling happens.
    return readScaled(bytes, header, part, part.size());
}

ScaledFrames::ScaledFrames(const QByteArray& bytes, const QSize& size) : bytes_(bytes), size_(size)
{
    // Only a GIF gets a frame reader; every other format is read as one still in next().
    if (readHeader(bytes).format == "gif")
        gif_ = std::make_unique<GifFrameReader>(bytes, QRect(), size);
}

ScaledFrames::~ScaledFrames() = default;

std::optional<PictureFrame> ScaledFrames::next()
{
    if (gif_) {
        std::optional<PictureFrame> frame = gif_->next();
        // A frame whose size differs from size_ is stretched to it, for example when size_ is
        // larger than the picture and the reader kept the picture's size.
        if (frame && frame->image.size() != size_)
            frame->image = frame->image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return frame;
    }
    // stillRead_ makes a still yield one frame and then none, also after a failed read.
    if (stillRead_)
        return std::nullopt;
    stillRead_ = true;
    QImage image = readPicture(bytes_, size_);
    if (image.isNull())
        return std::nullopt;
    if (image.size() != size_)
        image = image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return PictureFrame{image, 0};
}

int ScaledFrames::loopCount() const
{
    // A still reports 0, played once.
    return gif_ ? gif_->loopCount() : 0;
}

}  // namespace rt
