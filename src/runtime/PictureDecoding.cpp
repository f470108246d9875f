#include "runtime/PictureDecoding.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace rt {

namespace {

// Positions 0 .. source - 1 of the picture along one direction fall on the
// positions 0 .. target - 1 of the result (target <= source): s falls on
// s * target / source.
class Axis {
public:
    Axis(int source, int target) : source_(source), target_(target) {}

    int targetOf(int s) const { return int(qint64(s) * target_ / source_); }
    int firstSourceOf(int t) const { return int((qint64(t) * source_ + target_ - 1) / target_); }
    // How many positions fall on t.
    int bucket(int t) const { return firstSourceOf(t + 1) - firstSourceOf(t); }
    // How many of the positions from .. to - 1 fall on t.
    int countIn(int t, int from, int to) const
    {
        return std::max(0, std::min(firstSourceOf(t + 1), to) - std::max(firstSourceOf(t), from));
    }

private:
    int source_;
    int target_;
};

int clampChannel(double value)
{
    return std::clamp(int(value + 0.5), 0, 255);
}

// The result being made: a part of the picture (the region, in picture
// pixels) at a smaller size. Layers of picture pixels are laid over it a row
// at a time, each pixel drawn over what lies beneath as a viewer would, and
// the result is the mean of what the picture's pixels show. A layer's rows
// come in increasing order and need not all come: a row that came stands for
// those that did not before it, the last one also for those after it.
class ScaledCanvas {
public:
    ScaledCanvas(const QRect& region, const QSize& size)
        : region_(region),
          columns_(region.width(), size.width()),
          rows_(region.height(), size.height()),
          image_(size, QImage::Format_ARGB32_Premultiplied),
          columnTarget_(size_t(region.width())),
          sums_(size_t(size.width()) * 4, 0)
    {
        image_.fill(Qt::transparent);
        for (int x = 0; x < region.width(); ++x)
            columnTarget_[size_t(x)] = columns_.targetOf(x);
    }

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

    // `area` in picture pixels: the rows that come are rows of this area.
    void beginLayer(const QRect& area)
    {
        area_ = area;
        inside_ = area.intersected(region_).translated(-region_.topLeft());
        bandRow_ = -1;
        sampled_ = 0;
        if (!inside_.isEmpty())
            bandStart_ = rows_.targetOf(inside_.top());
    }

    // Whether row y of the picture is of any use to the layer.
    bool wantsRow(int y) const
    {
        const int ry = y - region_.top();
        return !inside_.isEmpty() && ry >= inside_.top() && ry <= inside_.bottom();
    }

    // Whether rows below y are no use any more.
    bool pastRow(int y) const { return inside_.isEmpty() || y - region_.top() >= inside_.bottom(); }

    // Row y of the picture: the area's width of pixels, unpremultiplied;
    // a pixel of alpha 0 leaves what lies beneath.
    void addRow(int y, const QRgb* pixels)
    {
        if (!wantsRow(y))
            return;
        const int t = rows_.targetOf(y - region_.top());
        if (t < bandRow_)
            return;
        if (bandRow_ >= 0 && t != bandRow_) {
            flush(bandStart_, bandRow_);
            bandStart_ = bandRow_ + 1;
        }
        bandRow_ = t;
        ++sampled_;
        const QRgb* p = pixels + (inside_.left() + region_.left() - area_.left());
        const int* target = columnTarget_.data() + inside_.left();
        quint64* sums = sums_.data();
        for (int i = 0; i < inside_.width(); ++i) {
            const QRgb c = p[i];
            const quint64 a = qAlpha(c);
            if (a == 0)
                continue;
            quint64* s = sums + size_t(target[i]) * 4;
            s[0] += qRed(c) * a;
            s[1] += qGreen(c) * a;
            s[2] += qBlue(c) * a;
            s[3] += a * 255;
        }
    }

    // `complete`: every row of the area came (or stood for by one that
    // did); otherwise the rows after the last one that came are left.
    void endLayer(bool complete)
    {
        if (bandRow_ < 0)
            return;
        flush(bandStart_, complete ? rows_.targetOf(inside_.bottom()) : bandRow_);
        bandRow_ = -1;
    }

    // What lies under `area` (picture pixels) becomes transparent, or what
    // `saved` holds there.
    void clearArea(const QRect& area) { blendArea(area, nullptr); }
    void restoreArea(const QRect& area, const QImage& saved) { blendArea(area, &saved); }

private:
    void flush(int firstRow, int lastRow)
    {
        const int firstColumn = columns_.targetOf(inside_.left());
        const int lastColumn = columns_.targetOf(inside_.right());
        for (int t = firstRow; t <= lastRow; ++t) {
            const int inside = rows_.countIn(t, inside_.top(), inside_.bottom() + 1);
            if (inside == 0 || sampled_ == 0)
                continue;
            // The rows that came stand for all the area's rows on t.
            const double factor = double(inside) / sampled_;
            const int bucketRows = rows_.bucket(t);
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(t));
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const quint64* s = sums_.data() + size_t(column) * 4;
                const double weight = factor / (255.0 * double(bucketRows) * columns_.bucket(column));
                const double alpha = double(s[3]) * weight;
                const double keep = std::max(0.0, 1.0 - alpha / 255.0);
                const QRgb old = line[column];
                const int a = clampChannel(qAlpha(old) * keep + alpha);
                line[column] = qRgba(std::min(a, clampChannel(qRed(old) * keep + double(s[0]) * weight)),
                                     std::min(a, clampChannel(qGreen(old) * keep + double(s[1]) * weight)),
                                     std::min(a, clampChannel(qBlue(old) * keep + double(s[2]) * weight)), a);
            }
        }
        std::fill(sums_.begin() + firstColumn * 4, sums_.begin() + (lastColumn + 1) * 4, 0);
        sampled_ = 0;
    }

    void blendArea(const QRect& area, const QImage* saved)
    {
        const QRect in = area.intersected(region_).translated(-region_.topLeft());
        if (in.isEmpty())
            return;
        for (int t = rows_.targetOf(in.top()); t <= rows_.targetOf(in.bottom()); ++t) {
            const double rowPart = double(rows_.countIn(t, in.top(), in.bottom() + 1)) / rows_.bucket(t);
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(t));
            const QRgb* savedLine = saved ? reinterpret_cast<const QRgb*>(saved->constScanLine(t)) : nullptr;
            for (int column = columns_.targetOf(in.left()); column <= columns_.targetOf(in.right()); ++column) {
                const double part =
                    rowPart * columns_.countIn(column, in.left(), in.right() + 1) / columns_.bucket(column);
                const QRgb now = line[column];
                const QRgb to = savedLine ? savedLine[column] : 0;
                const auto mix = [&](int a, int b) { return clampChannel(a * (1.0 - part) + b * part); };
                line[column] = qRgba(mix(qRed(now), qRed(to)), mix(qGreen(now), qGreen(to)),
                                     mix(qBlue(now), qBlue(to)), mix(qAlpha(now), qAlpha(to)));
            }
        }
    }

    const QRect region_;
    const Axis columns_;
    const Axis rows_;
    QImage image_;
    std::vector<int> columnTarget_;
    std::vector<quint64> sums_;  // red, green, blue (premultiplied) and alpha of each column of a band
    QRect area_;
    QRect inside_;  // the layer's part of the region, in region pixels
    int bandRow_ = -1;
    int bandStart_ = 0;
    int sampled_ = 0;
};

// The region on the picture and the size decoded: none when either is empty.
bool settle(const QSize& picture, QRect& region, QSize& size)
{
    const QRect whole(QPoint(0, 0), picture);
    region = region.isNull() ? whole : region.intersected(whole);
    size = size.boundedTo(region.size());
    return !region.isEmpty() && !size.isEmpty();
}

// The interlaced order of a GIF's rows: rows 0, 8, 16 …, then 4, 12 …,
// then 2, 6 …, then the odd rows.
class GifRowOrder {
public:
    GifRowOrder(int height, bool interlaced) : height_(height), interlaced_(interlaced) { settlePass(); }

    int row() const { return row_; }
    // The last pass, or the only one, brings rows in order, one in two.
    bool isLastPass() const { return !interlaced_ || pass_ == 3 || height_ < 2; }

    void advance()
    {
        row_ += interlaced_ ? Steps[size_t(pass_)] : 1;
        settlePass();
    }

private:
    void settlePass()
    {
        while (interlaced_ && row_ >= height_ && pass_ < 3) {
            ++pass_;
            row_ = Starts[size_t(pass_)];
        }
    }

    static constexpr std::array<int, 4> Starts{0, 4, 2, 1};
    static constexpr std::array<int, 4> Steps{8, 8, 4, 2};
    const int height_;
    const bool interlaced_;
    int pass_ = 0;
    int row_ = 0;
};

}  // namespace

struct GifFrameReader::Private {
    QByteArray bytes;
    qsizetype pos = 0;
    QSize screen;
    QRect region;
    QSize size;
    std::vector<QRgb> globalTable;
    std::unique_ptr<ScaledCanvas> canvas;
    int loopCount = 0;
    bool ended = true;
    // What the frame shown last leaves for the next one.
    int disposal = 0;
    QRect lastArea;
    QImage saved;

    int byte() { return pos < bytes.size() ? uchar(bytes[pos++]) : -1; }

    int word()
    {
        const int low = byte();
        const int high = byte();
        return low < 0 || high < 0 ? -1 : low | high << 8;
    }

    bool skipSubBlocks()
    {
        for (int n = byte(); n != 0; n = byte()) {
            if (n < 0)
                return false;
            pos += n;
        }
        return pos <= bytes.size();
    }

    bool readTable(int entries, std::vector<QRgb>& table)
    {
        if (pos + 3 * entries > bytes.size())
            return false;
        table.resize(size_t(entries));
        for (QRgb& colour : table) {
            const int red = byte();
            const int green = byte();
            colour = qRgb(red, green, byte());
        }
        return true;
    }

    std::optional<PictureFrame> readImage(int delayCentiseconds, int transparent, int frameDisposal);
    bool decodeRows(const QByteArray& data, int minCodeSize, const QRect& area, bool interlaced,
                    const std::vector<QRgb>& colours);
};

GifFrameReader::GifFrameReader(const QByteArray& bytes, const QRect& region, const QSize& size)
    : d(std::make_unique<Private>())
{
    d->bytes = bytes;
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        return;
    d->pos = 6;
    const int width = d->word();
    const int height = d->word();
    const int flags = d->byte();
    d->pos += 2;  // background colour and aspect ratio
    if (width <= 0 || height <= 0 || flags < 0)
        return;
    if ((flags & 0x80) && !d->readTable(2 << (flags & 7), d->globalTable))
        return;
    d->screen = QSize(width, height);
    d->region = region;
    d->size = size;
    if (!settle(d->screen, d->region, d->size))
        return;
    d->canvas = std::make_unique<ScaledCanvas>(d->region, d->size);
    d->ended = d->canvas->isNull();
}

GifFrameReader::~GifFrameReader() = default;

bool GifFrameReader::isValid() const
{
    return d->canvas && !d->canvas->isNull();
}

QSize GifFrameReader::pictureSize() const
{
    return d->screen;
}

QSize GifFrameReader::frameSize() const
{
    return isValid() ? d->size : QSize();
}

int GifFrameReader::loopCount() const
{
    return d->loopCount;
}

std::optional<PictureFrame> GifFrameReader::next()
{
    if (d->ended)
        return std::nullopt;
    if (d->disposal == 2)
        d->canvas->clearArea(d->lastArea);
    else if (d->disposal == 3 && !d->saved.isNull())
        d->canvas->restoreArea(d->lastArea, d->saved);
    d->disposal = 0;
    d->saved = QImage();

    int delay = 0;
    int transparent = -1;
    int disposal = 0;
    for (;;) {
        const int introducer = d->byte();
        if (introducer == 0x2C)
            return d->readImage(delay, transparent, disposal);
        if (introducer != 0x21)
            break;  // the trailer, the end of the data, or damage
        const int label = d->byte();
        if (label == 0xF9) {
            const int length = d->byte();
            if (length < 4)
                break;
            const int flags = d->byte();
            delay = d->word();
            const int index = d->byte();
            d->pos += length - 4;
            if (flags < 0 || delay < 0 || index < 0)
                break;
            transparent = (flags & 1) ? index : -1;
            disposal = (flags >> 2) & 7;
        } else if (label == 0xFF) {
            const int length = d->byte();
            if (length < 0)
                break;
            const QByteArray application = d->bytes.mid(d->pos, length);
            d->pos += length;
            const bool looping = application == "NETSCAPE2.0" || application == "ANIMEXTS1.0";
            int n = d->byte();
            for (; n > 0; n = d->byte()) {
                if (looping && n >= 3 && d->pos + 3 <= d->bytes.size() && uchar(d->bytes[d->pos]) == 1) {
                    const int count = uchar(d->bytes[d->pos + 1]) | uchar(d->bytes[d->pos + 2]) << 8;
                    d->loopCount = count == 0 ? -1 : count;
                }
                d->pos += n;
            }
            if (n < 0)
                break;
            continue;
        } else if (label < 0) {
            break;
        }
        if (!d->skipSubBlocks())
            break;
    }
    d->ended = true;
    return std::nullopt;
}

std::optional<PictureFrame> GifFrameReader::Private::readImage(int delayCentiseconds, int transparent,
                                                               int frameDisposal)
{
    const int left = word();
    const int top = word();
    const int width = word();
    const int height = word();
    const int flags = byte();
    std::vector<QRgb> localTable;
    if (left < 0 || top < 0 || width < 0 || height < 0 || flags < 0 ||
        ((flags & 0x80) && !readTable(2 << (flags & 7), localTable))) {
        ended = true;
        return std::nullopt;
    }
    const int minCodeSize = byte();
    if (minCodeSize < 1 || minCodeSize > 11) {
        ended = true;
        return std::nullopt;
    }
    QByteArray data;
    for (int n = byte(); n > 0; n = byte()) {
        data.append(bytes.mid(pos, n));
        pos += n;
    }
    // Every code names a colour: those past the table are black.
    const std::vector<QRgb>& table = (flags & 0x80) ? localTable : globalTable;
    std::vector<QRgb> colours(size_t(1) << minCodeSize, qRgb(0, 0, 0));
    std::copy_n(table.begin(), std::min(table.size(), colours.size()), colours.begin());
    if (transparent >= 0 && size_t(transparent) < colours.size())
        colours[size_t(transparent)] = 0;

    const QRect area(left, top, width, height);
    if (frameDisposal == 3)
        saved = canvas->image().copy();
    disposal = frameDisposal;
    lastArea = area;
    canvas->beginLayer(area);
    canvas->endLayer(decodeRows(data, minCodeSize, area, flags & 0x40, colours));
    return PictureFrame{canvas->image().copy(), delayCentiseconds <= 1 ? 100 : delayCentiseconds * 10};
}

// LZW codes of variable width, least significant bit first, into rows of
// colour indices; true when every row of the area came.
bool GifFrameReader::Private::decodeRows(const QByteArray& data, int minCodeSize, const QRect& area, bool interlaced,
                                         const std::vector<QRgb>& colours)
{
    if (area.isEmpty())
        return true;
    const int width = area.width();
    std::vector<uchar> indices(static_cast<size_t>(width));
    std::vector<QRgb> pixels(static_cast<size_t>(width));
    GifRowOrder order(area.height(), interlaced);
    int rowsDone = 0;
    int x = 0;

    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::vector<quint16> prefix(4096, 0);
    std::vector<uchar> suffix(4096, 0);
    std::vector<uchar> stack(4098);
    for (int i = 0; i < clear; ++i)
        suffix[size_t(i)] = uchar(i);
    int codeSize = minCodeSize + 1;
    int available = clear + 2;
    int previous = -1;
    uchar first = 0;
    quint32 bits = 0;
    int bitCount = 0;
    qsizetype next = 0;

    for (;;) {
        while (bitCount < codeSize) {
            if (next >= data.size())
                return false;
            bits |= quint32(uchar(data[next++])) << bitCount;
            bitCount += 8;
        }
        int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            available = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return false;
        size_t depth = 0;
        if (previous < 0) {
            if (code >= clear)
                return false;
            first = uchar(code);
            stack[depth++] = first;
        } else {
            const int read = code;
            if (code > available)
                return false;
            if (code == available) {
                stack[depth++] = first;
                code = previous;
            }
            while (code >= clear) {
                stack[depth++] = suffix[size_t(code)];
                code = prefix[size_t(code)];
            }
            first = uchar(code);
            stack[depth++] = first;
            if (available < 4096) {
                prefix[size_t(available)] = quint16(previous);
                suffix[size_t(available)] = first;
                ++available;
                if (available == (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }
            code = read;
        }
        previous = code;
        while (depth > 0) {
            indices[size_t(x++)] = stack[--depth];
            if (x < width)
                continue;
            x = 0;
            const int y = area.top() + order.row();
            if (order.isLastPass() && canvas->wantsRow(y)) {
                for (int i = 0; i < width; ++i)
                    pixels[size_t(i)] = colours[std::min(size_t(indices[size_t(i)]), colours.size() - 1)];
                canvas->addRow(y, pixels.data());
            }
            if (++rowsDone == area.height())
                return true;
            order.advance();
        }
    }
}

namespace {

struct PngInput {
    const QByteArray* bytes = nullptr;
    qsizetype pos = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (qsizetype(length) > input->bytes->size() - input->pos)
        png_error(png, "the data ends early");
    std::memcpy(out, input->bytes->constData() + input->pos, length);
    input->pos += qsizetype(length);
}

[[noreturn]] void pngFailed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

// What lives across libpng's jumps lives here, made before them.
struct PngJob {
    QRect region;
    QSize size;
    std::unique_ptr<ScaledCanvas> canvas;
    std::vector<png_byte> row;
    std::vector<QRgb> pixels;
    bool done = false;
};

// Holds nothing that a jump out of libpng would have to destroy.
void readPngRows(png_structp png, png_infop info, PngJob& job)
{
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    if (width > png_uint_32(std::numeric_limits<int>::max() / 4) ||
        height > png_uint_32(std::numeric_limits<int>::max()))
        return;
    const bool interlaced = interlace == PNG_INTERLACE_ADAM7;
    if (!settle(QSize(int(width), int(height)), job.region, job.size) || (interlaced && height < 2))
        return;
    // Eight-bit red, green, blue and alpha, whatever the file holds.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8 ||
        png_get_rowbytes(png, info) != size_t(width) * 4)
        return;
    job.canvas = std::make_unique<ScaledCanvas>(job.region, job.size);
    if (job.canvas->isNull())
        return;
    job.row.resize(size_t(width) * 4);
    job.pixels.resize(size_t(width));
    job.canvas->beginLayer(QRect(0, 0, int(width), int(height)));
    // Without libpng's interlace handling an interlaced picture comes pass
    // by pass; the last pass holds every second row, whole.
    const int passes = interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (rows == 0 || (interlaced && PNG_PASS_COLS(width, pass) == 0))
            continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(png, job.row.data(), nullptr);
            if (pass != passes - 1)
                continue;
            const int y = int(interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r);
            if (job.canvas->wantsRow(y)) {
                const png_byte* p = job.row.data();
                for (QRgb& pixel : job.pixels) {
                    pixel = qRgba(p[0], p[1], p[2], p[3]);
                    p += 4;
                }
                job.canvas->addRow(y, job.pixels.data());
            }
            if (job.canvas->pastRow(y))
                break;
        }
    }
    job.canvas->endLayer(true);
    job.done = true;
}

bool readPngGuarded(png_structp png, png_infop info, PngJob& job)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    readPngRows(png, info, job);
    return job.done;
}

}  // namespace

QImage readPngRegion(const QByteArray& bytes, const QRect& region, const QSize& size)
{
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) != 0)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    PngInput input{&bytes, 0};
    PngJob job{region, size, nullptr, {}, {}, false};
    bool read = false;
    if (info) {
        png_set_read_fn(png, &input, readPngBytes);
        read = readPngGuarded(png, info, job);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return read ? job.canvas->image() : QImage();
}

}  // namespace rt
