#pragma once

class QColor;
class QWidget;

namespace rt {

// A control's own background: the face of a button, the ground of a label or
// picture box. Used by the form builder and by anything that recolours.
void setControlBackground(QWidget& widget, const QColor& color);
void setControlForeground(QWidget& widget, const QColor& color);

}  // namespace rt
