#include "runtime/PictureReading.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// What the reader would allocate for the whole picture, counting four bytes
// a pixel as for a colour photo.
double fullSizeBytes(const QSize& size)
{
    return 4.0 * size.width() * size.height();
}

double allocationLimitBytes()
{
    return QImageReader::allocationLimit() * 1024.0 * 1024.0;
}

}  // namespace

QSize pictureSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QImage readPicture(const QByteArray& bytes, const QSize& shownSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    const double limit = allocationLimitBytes();
    if (natural.isValid() && limit > 0 && fullSizeBytes(natural) > limit && !shownSize.isEmpty()) {
        const double cover = std::max(double(shownSize.width()) / natural.width(),
                                      double(shownSize.height()) / natural.height());
        // Never more than the reader holds, with room for its row padding.
        const double holdable = 0.95 * std::sqrt(limit / fullSizeBytes(natural));
        const double factor = std::min(cover, holdable);
        reader.setScaledSize(QSize(std::max(1, int(natural.width() * factor)),
                                   std::max(1, int(natural.height() * factor))));
    }
    return reader.read();
}

}  // namespace rt
