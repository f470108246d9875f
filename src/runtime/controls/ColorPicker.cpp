/*
 * Paints a push button as a colour swatch with a down arrow. A click asks the platform's colour
 * dialog for a new colour, and only a valid choice replaces the current one and raises
 * colorPicked.
 */
#include "runtime/controls/ColorPicker.h"

#include "runtime/platform/Platform.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace rt {

ColorPicker::ColorPicker(Platform& platform, QWidget* parent) : QPushButton(parent), platform_(platform)
{
    connect(this, &QPushButton::clicked, this, &ColorPicker::choose);
}

void ColorPicker::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void ColorPicker::choose()
{
    const std::optional<QColor> chosen = platform_.colorDialog(color_);
    // A cancel (no value) or an invalid colour leaves the current colour as it is and emits
    // nothing.
    if (!chosen || !chosen->isValid())
        return;
    setColor(*chosen);
    emit colorPicked();
}

// A button face with the colour as a framed swatch and a drop-down mark.
void ColorPicker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the style draws only the bare button face under the swatch.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int arrow = 14;
    // The swatch keeps a 4-pixel margin and leaves 14 pixels on the right for the arrow. On a 60 x
    // 24 button it spans 38 x 16 from (4, 4).
    const QRect swatch = rect().adjusted(4, 4, -4 - arrow, -4);
    painter.fillRect(swatch, color_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    QStyleOption arrowOption;
    arrowOption.initFrom(this);
    // The arrow area starts 3 pixels right of the swatch's last column and takes the full height.
    arrowOption.rect = QRect(swatch.right() + 3, 0, arrow - 2, height());
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrowOption);
}

}  // namespace rt
