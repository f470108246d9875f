#pragma once

// Reading picture files' bytes for display, also pictures whose full size
// the image reader refuses to hold (a 7200 × 4800 photo passes its limit, a
// 6000 × 6000 GIF too). Such pictures are decoded at the size they are
// shown: GIF and PNG a row at a time (PictureDecoding.h), other formats by
// the reader's own scaled decoding where it has one (JPEG).

#include "runtime/PictureDecoding.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

namespace rt {

// The size the picture declares, read without decoding it; invalid when the
// bytes are no picture the reader knows.
QSize pictureSize(const QByteArray& bytes);

// Whether the image reader holds the picture whole at its own size.
bool decodesWhole(const QByteArray& bytes);

// The size a picture too large to hold whole is decoded at to be shown
// over `shownSize`: its proportions kept, just large enough to cover it in
// both directions, never larger than the picture nor than the reader holds.
QSize coveringSize(const QSize& pictureSize, const QSize& shownSize);

// The picture decoded: whole when the reader holds it, otherwise at
// coveringSize(…, shownSize). A null image when the bytes cannot be read.
QImage readPicture(const QByteArray& bytes, const QSize& shownSize);

// The part `region` of the picture at its own size, read without holding
// the rest. A null image when the bytes cannot be read that way.
QImage readPictureRegion(const QByteArray& bytes, const QRect& region);

// A picture's frames at `size`, one after another as they are decoded: all
// of a GIF's, one of any other picture. For pictures too large to hold whole.
class ScaledFrames {
public:
    ScaledFrames(const QByteArray& bytes, const QSize& size);
    ~ScaledFrames();
    ScaledFrames(const ScaledFrames&) = delete;
    ScaledFrames& operator=(const ScaledFrames&) = delete;

    // The next frame, `size` large; none after the last one.
    std::optional<PictureFrame> next();
    // As QMovie::loopCount, once the frames are all read.
    int loopCount() const;

private:
    QByteArray bytes_;
    QSize size_;
    std::unique_ptr<GifFrameReader> gif_;
    bool stillRead_ = false;
};

}  // namespace rt
