#pragma once

// Reading picture files' bytes for display, also pictures whose full size
// the image reader refuses to hold (a 7200 × 4800 photo passes its limit).

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace rt {

// The size the picture declares, read without decoding it; invalid when the
// bytes are no picture the reader knows.
QSize pictureSize(const QByteArray& bytes);

// The picture decoded. One too large to hold at its own size is decoded
// smaller, keeping its proportions, just large enough to cover `shownSize`.
// A null image when the bytes cannot be read.
QImage readPicture(const QByteArray& bytes, const QSize& shownSize);

}  // namespace rt
