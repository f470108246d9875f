#include "runtime/controls/PictureBox.h"

#include "runtime/PictureReading.h"

#include <QBuffer>
#include <QMovie>

namespace rt {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

PictureBox::~PictureBox()
{
    if (movie_)
        movie_->stop();
}

void PictureBox::setPictureBytes(const QByteArray& bytes)
{
    if (movie_) {
        movie_->stop();
        delete movie_;
        movie_ = nullptr;
    }
    delete buffer_;
    buffer_ = nullptr;
    clear();
    bytes_ = bytes;
    if (bytes_.isEmpty())
        return;
    buffer_ = new QBuffer(&bytes_, this);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer_, QByteArray(), this);
    if (!movie_->isValid()) {
        delete movie_;
        movie_ = nullptr;
        return;
    }
    fitMovie();
    setMovie(movie_);
    movie_->start();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitMovie();
}

// Pictures are larger than their box: shrink keeping the proportions. The
// size comes from the header, so a picture too large to decode whole is
// decoded at the box's size only.
void PictureBox::fitMovie()
{
    if (!movie_)
        return;
    const QSize natural = pictureSize(bytes_);
    if (natural.isEmpty())
        return;
    movie_->setScaledSize(natural.scaled(size(), Qt::KeepAspectRatio));
}

}  // namespace rt
