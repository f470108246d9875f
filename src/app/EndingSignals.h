#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace app {

// SIGTERM (logout, shutdown), SIGHUP (the terminal or the session gone) and
// SIGINT (Ctrl+C) would kill the program where it stands, without the backup
// its end makes. While an EndingSignals lives they call `end` instead, from
// the event loop: the signal handler only writes a byte to a socket pair,
// which the loop reads. Afterwards the three signals get back what they had.
// One lives at a time: a signal handler reaches only what is global.
class EndingSignals {
public:
    explicit EndingSignals(std::function<void()> end);
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    void onSignalled();

    std::function<void()> end_;
    int sockets_[2] = {-1, -1};  // [0] written by the handler, [1] read here
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace app
