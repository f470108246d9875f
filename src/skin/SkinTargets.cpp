#include "skin/SkinTargets.h"

#include "forms/MainWindowNames.h"
#include "runtime/ControlColors.h"
#include "runtime/Form.h"

namespace skin {

void paintFrameColor(rt::Form& mainWindow, const QColor& color)
{
    // The label has no three-colour border here: its ground carries the colour.
    namespace names = forms::main;
    for (const QString& name : {names::FrameLabel, names::NewButton, names::PrintButton, names::DeleteButton,
                                names::Mood, names::Weather})
        rt::setControlBackground(mainWindow.control<QWidget>(name), color);
}

}  // namespace skin
