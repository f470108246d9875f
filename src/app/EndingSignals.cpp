#include "app/EndingSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int Ending[] = {SIGTERM, SIGHUP, SIGINT};

// What the signal handler may touch: a plain descriptor, and what each
// signal did before, to give back.
int handlerSocket = -1;
struct sigaction before[std::size(Ending)];

extern "C" void onEndingSignal(int)
{
    // Only what is safe in a handler: one write, which never blocks, and
    // errno as it was for the code the signal interrupted.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(handlerSocket, &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndingSignals::EndingSignals(std::function<void()> end) : end_(std::move(end))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0)
        throw std::runtime_error("no socket pair for the ending signals");
    handlerSocket = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { onSignalled(); });

    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Ending); ++i)
        ::sigaction(Ending[i], &action, &before[i]);
}

EndingSignals::~EndingSignals()
{
    for (std::size_t i = 0; i < std::size(Ending); ++i)
        ::sigaction(Ending[i], &before[i], nullptr);
    notifier_.reset();
    handlerSocket = -1;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

// Several signals may have come at once: one end serves them all.
void EndingSignals::onSignalled()
{
    char bytes[64];
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    end_();
}

}  // namespace app
