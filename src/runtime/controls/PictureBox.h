#pragma once

#include <QByteArray>
#include <QLabel>

class QBuffer;
class QMovie;

namespace rt {

// Holds picture bytes as given and shows them, animated, fitted into the box.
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
    void fitMovie();

    QByteArray bytes_;
    QBuffer* buffer_ = nullptr;
    QMovie* movie_ = nullptr;
};

}  // namespace rt
