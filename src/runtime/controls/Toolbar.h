#pragma once

#include <QToolBar>

class QToolButton;

namespace rt {

// A row of picture buttons numbered from 0, separators counted. One button
// may carry a drop-down arrow, whose press is an event of its own.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    // Buttons as "image:text" (image number into :/pictures/toolbar_NN.png)
    // or "-" for a separator; the text becomes the tool tip.
    void setButtons(const QStringList& buttons, int dropDownIndex);
    // The button at `index`, none for a separator.
    QToolButton* button(int index) const;

signals:
    void buttonClicked(int index);
    void dropDownPressed();

private:
    QList<QToolButton*> buttons_;
};

}  // namespace rt
