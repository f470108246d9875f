#pragma once

#include <QLabel>

namespace rt {

// Text drawn straight on whatever lies below; a left press is its event.
// Without a tip of its own it shows the tip of the control below it, as
// the pointer that rests on it rests on that control too.
class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace rt
