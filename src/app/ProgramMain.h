#pragma once

#include <QString>

namespace rt {
class Platform;
}

namespace app {

class DiaryContext;

// Registers the handlers of every subsystem under the names the windows bind.
void registerAllHandlers(DiaryContext& diary);

// The program: creates the main window (which runs the whole start-up and
// the login), runs the message loop until the main window is destroyed, and
// releases the global state. Always returns exit code 0.
int programMain(rt::Platform& platform, const QString& programFolder);

}  // namespace app
