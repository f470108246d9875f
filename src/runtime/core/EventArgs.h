#pragma once

#include <QPoint>

namespace rt {

// The arguments an event carries; each handler reads what its event gives.
struct EventArgs {
    int index = -1;   // toolbar button, header column, tray action
    int key = 0;      // key code of a key press, Enter is 13
    int shift = 0;
    QPoint pos;
};

}  // namespace rt
