#pragma once

#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QTimer>

#include <memory>

class QBuffer;
class QMovie;

namespace rt {

class ScaledFrames;
struct PictureFrame;

// Holds picture bytes as given and shows them, animated, fitted into the box.
// A picture too large for the image reader to hold whole is decoded at the
// box's size, frame by frame as it plays; one that cannot be shown at all
// leaves a question mark in the box that says why on hover.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    void setPictureBytes(const QByteArray& bytes);
    QByteArray pictureBytes() const { return bytes_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();
    bool playMovie(const QSize& shown);
    bool playFrames(const QSize& shown);
    void showFrame(int index);
    void nextFrame();
    void showUnreadable(const QSize& tooLarge);
    void stop();

    QByteArray bytes_;
    QBuffer* buffer_ = nullptr;
    QMovie* movie_ = nullptr;
    // A picture too large to hold whole: its frames as decoded so far, and
    // the reader of those still to come.
    std::unique_ptr<ScaledFrames> frameSource_;
    QList<QPixmap> frames_;
    QList<int> delays_;
    int currentFrame_ = 0;
    int loopCount_ = 0;
    int loopsPlayed_ = 0;
    QTimer frameTimer_;
    // The question mark of a picture that cannot be shown, and the tip the
    // box had before it.
    bool marked_ = false;
    QString toolTipBeforeMark_;
};

}  // namespace rt
