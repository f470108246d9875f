#pragma once

// Colours stored as numbers the way the diary's files keep them:
// red + 256 × green + 65536 × blue.

#include <QColor>

namespace rt {

inline int windowsColorValue(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

// Only 0 .. 0xFFFFFF name a colour; anything else gives an invalid QColor.
inline QColor colorFromWindowsValue(qint64 value)
{
    if (value < 0 || value > 0xFFFFFF)
        return {};
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

}  // namespace rt
