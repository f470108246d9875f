#pragma once

// The placement of a frameless window as the program sees it. The window
// system maximises to the whole work area; the program then sets its own
// height, which a window manager takes as leaving the maximised state. So
// the window remembers that it was maximised, and where it stood before,
// until it is restored or given a size from outside the program.

#include <QRect>

class QWidget;

namespace diary {

enum class WindowPlacement { Centred = 1, Minimised = 2, Maximised = 3 };

WindowPlacement placementOf(const QWidget& window);
bool isZoomed(const QWidget& window);

// The system's maximise and restore commands.
void maximiseWindow(QWidget& window);
void restoreWindow(QWidget& window);
// Minimised, or normal size and centred on the screen.
void setPlacement(QWidget& window, WindowPlacement placement);

// A maximised window's own height; it stays maximised for the program.
// Nothing happens before the maximise has given the window its width.
void setMaximisedHeight(QWidget& window, int height);

// A rectangle of that size centred on the primary screen's work area.
QRect centredOnScreen(QSize size);

}  // namespace diary
