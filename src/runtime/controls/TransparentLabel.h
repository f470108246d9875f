#pragma once

#include <QLabel>

namespace rt {

// Text drawn straight on whatever lies below; a left press is its event.
class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace rt
