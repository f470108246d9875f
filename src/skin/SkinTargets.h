#pragma once

class QColor;

namespace rt {
class Form;
}

namespace skin {

// Puts the frame colour on the main window's frame label, its three flat
// buttons (新 建, 打 印, 删 除) and the ground of its two picture boxes.
void paintFrameColor(rt::Form& mainWindow, const QColor& color);

}  // namespace skin
