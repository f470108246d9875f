#include "skin/SkinTargets.h"

#include "runtime/ControlColors.h"
#include "runtime/Form.h"

namespace skin {

void paintFrameColor(rt::Form& mainWindow, const QColor& color)
{
    // The label has no three-colour border here: its ground carries the colour.
    for (const char* name : {"标签3", "超级按钮1", "超级按钮2", "超级按钮3", "图片框1", "图片框2"})
        rt::setControlBackground(mainWindow.control<QWidget>(QString::fromUtf8(name)), color);
}

}  // namespace skin
