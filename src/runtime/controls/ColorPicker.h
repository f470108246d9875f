#pragma once

#include <QColor>
#include <QPushButton>

namespace rt {

class Platform;

// A swatch of the chosen colour; a click asks for another through the
// platform's colour dialog. Only the user's choice raises colorPicked:
// setting the colour from code is silent.
class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    ColorPicker(Platform& platform, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void colorPicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    Platform& platform_;
    QColor color_ = Qt::black;
};

}  // namespace rt
