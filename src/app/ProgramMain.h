#pragma once

#include <QString>

#include <functional>

namespace rt {
class Platform;
}

namespace diary {
class DiaryContext;
}

namespace app {

// What the process needs before the application object exists: the web
// engine's sandbox off when running as root (it refuses to start otherwise),
// one render process for the web views, the GStreamer music backend
// (FFmpeg's crashes without a sound device), and the web views' shared GL
// context left to be made after the login window shows.
void prepareProcess();

// Registers the handlers of every subsystem under the names the windows bind.
void registerAllHandlers(diary::DiaryContext& diary);

// True when every handler that a window binds is registered. Otherwise says
// which are missing, as an internal error that keeps the program from starting.
bool checkHandlerBindings(diary::DiaryContext& diary);

using HandlerRegistration = std::function<void(diary::DiaryContext&)>;

// The program: registers the handlers (all of them, unless a test leaves some
// out), creates the main window (which runs the whole start-up and the
// login), runs the message loop until the main window is destroyed, and
// releases the global state. SIGTERM, SIGHUP and SIGINT end it as the close
// button does. Returns exit code 0, or 1 when it could not start: then no
// window was made and nothing was written.
int programMain(rt::Platform& platform, const QString& programFolder,
                const HandlerRegistration& registerHandlers = registerAllHandlers);

}  // namespace app
