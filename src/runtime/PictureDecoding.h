#pragma once

// GIF and PNG pictures decoded a row at a time straight to the size they are
// shown at, so that a picture too large to hold whole is never held whole.
// Qt's own readers of these two formats hold a whole frame at its own size
// whatever size is asked of them (a 12000 × 8000 PNG of 16 bits a channel is
// 768 MB), and refuse pictures over QImageReader::allocationLimit().
//
// Both decode `region`, a part of the picture in its own pixels, to `size`;
// a size larger than the region in either direction is taken as the region's.
// Each pixel shown is the mean of the picture's pixels it stands for. Of an
// interlaced picture only the rows of its last pass, every second row, are
// read into the result.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

namespace rt {

struct PictureFrame {
    QImage image;  // premultiplied ARGB, of the decoded size
    int delayMs = 0;
};

// A GIF's frames one after another, each composed over what the frames
// before it left, as a viewer shows them.
class GifFrameReader {
public:
    GifFrameReader(const QByteArray& bytes, const QRect& region, const QSize& size);
    ~GifFrameReader();
    GifFrameReader(const GifFrameReader&) = delete;
    GifFrameReader& operator=(const GifFrameReader&) = delete;

    // The header was read and the region lies on the picture.
    bool isValid() const;
    // The size of the picture's screen, its own size.
    QSize pictureSize() const;
    // The size of every frame.
    QSize frameSize() const;

    // The next frame; none after the last frame or where the data is damaged.
    std::optional<PictureFrame> next();
    // As QMovie::loopCount once the first frame was read: -1 for ever, 0
    // played once, n played again n times.
    int loopCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A PNG of any bit depth, colour type and interlacing. Null when the bytes
// are no PNG, are damaged, or the region lies off the picture.
QImage readPngRegion(const QByteArray& bytes, const QRect& region, const QSize& size);

}  // namespace rt
