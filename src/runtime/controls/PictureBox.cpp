#include "runtime/controls/PictureBox.h"

#include "runtime/PictureReading.h"

#include <QBuffer>
#include <QMovie>

namespace rt {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &PictureBox::nextFrame);
}

PictureBox::~PictureBox()
{
    stop();
}

void PictureBox::setPictureBytes(const QByteArray& bytes)
{
    bytes_ = bytes;
    showPicture();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (movie_) {
        const QSize natural = pictureSize(bytes_);
        if (!natural.isEmpty())
            movie_->setScaledSize(natural.scaled(size(), Qt::KeepAspectRatio));
    } else if (!frames_.isEmpty()) {
        showPicture();
    }
}

void PictureBox::stop()
{
    frameTimer_.stop();
    if (movie_) {
        movie_->stop();
        delete movie_;
        movie_ = nullptr;
    }
    delete buffer_;
    buffer_ = nullptr;
    frameSource_.reset();
    frames_.clear();
    delays_.clear();
    clear();
    if (marked_) {
        setToolTip(toolTipBeforeMark_);
        marked_ = false;
    }
}

// Pictures are larger than their box: shrink keeping the proportions.
void PictureBox::showPicture()
{
    stop();
    if (bytes_.isEmpty())
        return;
    const QSize natural = pictureSize(bytes_);
    const QSize shown = natural.isEmpty() ? QSize() : natural.scaled(size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const bool whole = decodesWhole(bytes_);
    if (whole && playMovie(shown))
        return;
    if (!shown.isEmpty() && playFrames(shown))
        return;
    showUnreadable(whole ? QSize() : natural);
}

// The image reader's own playing, for pictures it holds whole.
bool PictureBox::playMovie(const QSize& shown)
{
    buffer_ = new QBuffer(&bytes_, this);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer_, QByteArray(), this);
    if (movie_->isValid()) {
        if (shown.isValid())
            movie_->setScaledSize(shown);
        setMovie(movie_);
        movie_->start();
        // The first frame is read at the start: none means none will show.
        if (!movie_->currentImage().isNull())
            return true;
    }
    stop();
    return false;
}

bool PictureBox::playFrames(const QSize& shown)
{
    frameSource_ = std::make_unique<ScaledFrames>(bytes_, shown);
    currentFrame_ = -1;
    loopsPlayed_ = 0;
    nextFrame();
    return !frames_.isEmpty();
}

void PictureBox::showFrame(int index)
{
    currentFrame_ = index;
    setPixmap(frames_[index]);
    if (frameSource_ || frames_.size() > 1)
        frameTimer_.start(delays_[index]);
}

// The next frame is decoded when it is first due, and kept; after the last
// one the frames play again as often as the picture says.
void PictureBox::nextFrame()
{
    const int next = currentFrame_ + 1;
    if (next < frames_.size()) {
        showFrame(next);
        return;
    }
    if (frameSource_) {
        if (const std::optional<PictureFrame> frame = frameSource_->next()) {
            frames_ << QPixmap::fromImage(frame->image);
            delays_ << frame->delayMs;
            showFrame(next);
            return;
        }
        loopCount_ = frameSource_->loopCount();
        frameSource_.reset();
    }
    if (frames_.size() > 1 && (loopCount_ < 0 || loopsPlayed_ < loopCount_)) {
        ++loopsPlayed_;
        showFrame(0);
    }
}

// `tooLarge`: the size of a picture refused for its size, or none.
void PictureBox::showUnreadable(const QSize& tooLarge)
{
    setText(QStringLiteral("?"));
    toolTipBeforeMark_ = toolTip();
    marked_ = true;
    setToolTip(tooLarge.isEmpty() ? QStringLiteral("无法显示这张图片")
                                  : QStringLiteral("图片太大，无法显示（%1 × %2 像素）")
                                        .arg(tooLarge.width())
                                        .arg(tooLarge.height()));
}

}  // namespace rt
