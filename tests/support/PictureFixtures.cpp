/*
 * Builds picture files as bytes for tests: GIFs through an LZW encoder written here, 16-bit PNGs
 * through libpng, plain JPEGs through QImage. gifBytes writes the header, the padded global
 * palette and the optional loop extension, then for each frame a control extension, an image
 * descriptor and LZW data; LzwEncoder turns palette indices into codes and CodeWriter packs those
 * into bits and 255-byte sub-blocks. png16Bytes fills one row buffer and hands it to libpng a row
 * at a time, so memory grows with width, not with area.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QImage>

#include <png.h>

#include <stdexcept>
#include <vector>

namespace fixtures {

namespace {

// GIF stores its numbers little-endian: 300 becomes 0x2C 0x01.
void putWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW codes, least significant bit first, cut into sub-blocks of 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(QByteArray& out) : out_(out) {}

    // Each code goes above the bits still waiting and whole bytes leave from the bottom: code 4
    // then code 5, each 3 bits wide, make 101100, kept until a full byte is there.
    void put(int code, int width)
    {
        bits_ |= quint64(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            byte(char(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }

    void finish()
    {
        // The last partial byte is padded with zero bits above the final code.
        if (count_ > 0)
            byte(char(bits_ & 0xFF));
        flushBlock();
        // A zero-length sub-block ends the frame's image data.
        out_.append('\0');
    }

private:
    void byte(char b)
    {
        block_.append(b);
        if (block_.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (block_.isEmpty())
            return;
        // Each sub-block starts with its length, 1 to 255.
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }

    QByteArray& out_;
    QByteArray block_;
    quint64 bits_ = 0;
    int count_ = 0;
};

class LzwEncoder {
public:
    // The dictionary is a flat table indexed by prefix code × 256 + pixel index, holding that
    // string's code or -1; clear_ is 2^minCodeSize, clear_ + 1 the end code, and the stream opens
    // with a clear code.
    LzwEncoder(CodeWriter& writer, int minCodeSize)
        : writer_(writer), minCodeSize_(minCodeSize), clear_(1 << minCodeSize), table_(4096 * 256, -1)
    {
        reset();
        writer_.put(clear_, codeSize_);
    }

    void pixel(int index)
    {
        // The first pixel only starts the current string; nothing is written yet.
        if (prefix_ < 0) {
            prefix_ = index;
            return;
        }
        const int key = prefix_ * 256 + index;
        if (table_[key] >= 0) {
            prefix_ = table_[key];
            return;
        }
        // The extended string is unknown: emit the longest known one and give the extended string
        // the next code.
        writer_.put(prefix_, codeSize_);
        if (next_ < 4096) {
            table_[key] = qint16(next_++);
            used_.push_back(key);
            // With minCodeSize 2 codes start at 6 in 3 bits; assigning code 8 makes next_ 9, so
            // the width becomes 4 before 8 can be written.
            if (next_ > (1 << codeSize_) && codeSize_ < 12)
                ++codeSize_;
        } else {
            // With all 4096 codes used, a clear code restarts the table and the width.
            writer_.put(clear_, codeSize_);
            reset();
        }
        prefix_ = index;
    }

    void finish()
    {
        // The pending string is written, then the end code, then the bit buffer flushed.
        if (prefix_ >= 0)
            writer_.put(prefix_, codeSize_);
        writer_.put(clear_ + 1, codeSize_);
        writer_.finish();
    }

private:
    void reset()
    {
        // Only entries set since the last reset are cleared, not all 1,048,576.
        for (int key : used_)
            table_[key] = -1;
        used_.clear();
        codeSize_ = minCodeSize_ + 1;
        next_ = clear_ + 2;
    }

    CodeWriter& writer_;
    const int minCodeSize_;
    const int clear_;
    std::vector<qint16> table_;
    std::vector<int> used_;
    int codeSize_ = 0;
    int next_ = 0;
    int prefix_ = -1;
};

// GIF interlace order: every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1;
// height 5 gives 0, 4, 2, 1, 3.
QList<int> interlacedRows(int height)
{
    QList<int> rows;
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < height; y += step)
            rows << y;
    return rows;
}

}  // namespace

QByteArray gifBytes(const GifPicture& picture)
{
    if (picture.palette.isEmpty() || picture.palette.size() > 256)
        throw std::invalid_argument("a GIF palette holds 1 to 256 colours");
    // The smallest power of two holding the palette, at least 2 entries: 3 colours give 2 bits and
    // a 4-entry table.
    int tableBits = 1;
    while ((1 << tableBits) < picture.palette.size())
        ++tableBits;
    QByteArray out("GIF89a");
    putWord(out, picture.size.width());
    putWord(out, picture.size.height());
    // 0x80 marks a global colour table, 0x70 gives 8-bit colour resolution, and the low bits give
    // the table size as 2^(tableBits).
    out.append(char(0x80 | 0x70 | (tableBits - 1)));
    out.append('\0');
    out.append('\0');
    // The table is padded to its full power-of-two size with black.
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QColor c = picture.palette.value(i, Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    if (picture.loopsForever) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        putWord(out, 0);
        out.append('\0');
    }
    // GIF needs an LZW minimum code size of at least 2, even for two colours.
    const int minCodeSize = std::max(2, tableBits);
    for (int frame = 0; frame < picture.frames; ++frame) {
        const QRect rect = picture.frameRects.value(frame, QRect(QPoint(0, 0), picture.size));
        QList<int> rows;
        for (int y = 0; y < rect.height(); ++y)
            rows << y;
        // Pixels are encoded in the order rows are stored, so an interlaced frame sends them in
        // pass order.
        if (picture.interlaced)
            rows = interlacedRows(rect.height());
        out.append("\x21\xF9\x04", 3);
        // Disposal sits in bits 2 to 4, the transparency flag in bit 0.
        out.append(char((picture.disposals.value(frame, 1) << 2) | (picture.transparentIndex >= 0 ? 1 : 0)));
        putWord(out, picture.delayCentiseconds);
        // 0 when nothing is transparent, since -1 does not fit the byte.
        out.append(char(std::max(0, picture.transparentIndex)));
        out.append('\0');
        out.append(',');
        putWord(out, rect.left());
        putWord(out, rect.top());
        putWord(out, rect.width());
        putWord(out, rect.height());
        out.append(char(picture.interlaced ? 0x40 : 0));
        out.append(char(minCodeSize));
        CodeWriter writer(out);
        LzwEncoder encoder(writer, minCodeSize);
        // `pixel` receives coordinates inside the frame rectangle.
        for (int y : rows)
            for (int x = 0; x < rect.width(); ++x)
                encoder.pixel(picture.pixel(frame, x, y));
        encoder.finish();
    }
    out.append(';');
    return out;
}

QByteArray plainGif(QSize size, const QList<QColor>& frames)
{
    GifPicture picture;
    picture.size = size;
    picture.palette = frames;
    picture.frames = int(frames.size());
    // Frame n is entirely palette colour n.
    picture.pixel = [](int frame, int, int) { return frame; };
    return gifBytes(picture);
}

namespace {

// libpng's write callback: the io pointer given to png_set_write_fn is the output array.
void appendToByteArray(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// PNG stores 16-bit samples big-endian.
void putChannel(png_bytep at, int value16)
{
    at[0] = png_byte(value16 >> 8);
    at[1] = png_byte(value16 & 0xFF);
}

}  // namespace

QByteArray png16Bytes(const Png16Picture& picture)
{
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp back here; the structures are freed and the error becomes
    // an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("writing the PNG fixture failed");
    }
    png_set_write_fn(png, &out, appendToByteArray, flushNothing);
    const int width = picture.size.width();
    const int height = picture.size.height();
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 16, PNG_COLOR_TYPE_RGB_ALPHA,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, 3 /* Z_RLE: quick for the plain rows of a fixture */);
    png_write_info(png, info);
    // With Adam7, libpng takes every row once per pass and picks each pass's pixels itself.
    const int passes = picture.interlaced ? png_set_interlace_handling(png) : 1;
    // 8 bytes a pixel: four 16-bit channels.
    std::vector<png_byte> row(size_t(width) * 8);
    const auto fillRow = [&](int y) {
        for (int x = 0; x < width; ++x) {
            const QRgba64 rgba = (picture.pixel ? picture.pixel(x, y) : picture.color).rgba64();
            png_bytep at = row.data() + size_t(x) * 8;
            putChannel(at, rgba.red());
            putChannel(at + 2, rgba.green());
            putChannel(at + 4, rgba.blue());
            putChannel(at + 6, rgba.alpha());
        }
    };
    // A one-colour picture fills the row once and reuses it for every row.
    if (!picture.pixel)
        fillRow(0);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            if (picture.pixel)
                fillRow(y);
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

QByteArray plainJpeg(QSize size, const QColor& color, int quality)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return jpeg;
}

}  // namespace fixtures
