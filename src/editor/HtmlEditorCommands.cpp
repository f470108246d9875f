/*
 * Converts a Windows colour value into an HTML colour string.
 */
#include "editor/HtmlEditorCommands.h"

namespace editor {

QString htmlColorFromWindows(qint64 windowsColor)
{
    const int red = windowsColor & 0xFF;
    const int green = (windowsColor >> 8) & 0xFF;
    const int blue = (windowsColor >> 16) & 0xFF;
    // Each byte becomes two lowercase hex digits, zero-padded: 0x0000FF gives "#ff0000", and
    // 0xFF0000 gives "#0000ff".
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'));
}

}  // namespace editor
