/*
 * Recolours a control through its palette, setting both the window and the button roles so either
 * kind of widget picks the colour up.
 */
#include "runtime/ControlColors.h"

#include <QPalette>
#include <QWidget>

namespace rt {

void setControlBackground(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    widget.setPalette(palette);
    // Without auto-fill, widgets such as labels do not paint the Window role, and the background
    // would not show.
    widget.setAutoFillBackground(true);
}

void setControlForeground(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

}  // namespace rt
