#pragma once

// Picture files made while a test runs, big ones too: they are written a row
// at a time, so a 12000 × 8000 picture never sits whole in memory, and never
// kept in the repository. Qt writes no GIF, hence the small encoder here.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace fixtures {

// The palette index of a pixel of a frame.
using GifPixels = std::function<int(int frame, int x, int y)>;

struct GifPicture {
    QSize size;
    QList<QColor> palette;  // at most 256 colours
    int frames = 1;
    GifPixels pixel;
    int delayCentiseconds = 10;
    bool loopsForever = true;     // the NETSCAPE2.0 extension with a count of 0
    int transparentIndex = -1;    // -1: every pixel is opaque
    bool interlaced = false;
    // Where each frame lies on the picture (the whole picture when not
    // given; `pixel` is then asked in the frame's own coordinates) and what
    // it leaves when the next one comes (1 when not given).
    QList<QRect> frameRects;
    QList<int> disposals;
};

QByteArray gifBytes(const GifPicture& picture);

// A GIF of one colour a frame, frames.size() frames.
QByteArray plainGif(QSize size, const QList<QColor>& frames);

// A PNG of 16 bits a channel (red, green, blue, alpha), every pixel `color`
// unless `pixel` says otherwise.
struct Png16Picture {
    QSize size;
    QColor color;
    std::function<QColor(int x, int y)> pixel;  // optional
    bool interlaced = false;
};

QByteArray png16Bytes(const Png16Picture& picture);

// A JPEG of one colour at the given quality (0 to 100).
QByteArray plainJpeg(QSize size, const QColor& color, int quality);

}  // namespace fixtures
