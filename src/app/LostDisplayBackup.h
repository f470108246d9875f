#pragma once

#include <functional>

namespace app {

// When its connection to the X server breaks (the server died, or went with
// the session), Qt ends the process at once: it says "The X11 connection
// broke" and calls exit(1), from the event loop's dispatcher or, when the
// web engine's GPU thread meets it first, from Xlib's I/O error handler on
// that thread, often both at once. No loop runs again, no window is
// destroyed, and the main window's end never makes the backup. While a
// LostDisplayBackup lives, `backup` runs once in that case: when Qt says so,
// before its exit, or else among the exit routines. A second thread that
// gets there waits until the backup is done. One lives at a time.
class LostDisplayBackup {
public:
    explicit LostDisplayBackup(std::function<void()> backup);
    ~LostDisplayBackup();
    LostDisplayBackup(const LostDisplayBackup&) = delete;
    LostDisplayBackup& operator=(const LostDisplayBackup&) = delete;

private:
    std::function<void()> backup_;
};

}  // namespace app
