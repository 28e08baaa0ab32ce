/*
 * Carries SIGTERM from the signal handler into the event loop through a socket pair: the handler
 * writes a byte to one end, a notifier watches the other and its slot closes the windows. The pair
 * must exist before the handler is installed.
 */
#include "session_end.hpp"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>

namespace {

// The signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void OnTerminate(int)
{
    // write may change errno, which the interrupted code could be about to check.
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const auto written = write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

SessionEnd::SessionEnd()
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        throw std::runtime_error("cannot create the session end channel");
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::CloseAllWindows);

    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

SessionEnd::~SessionEnd()
{
    // The handler goes first, so that no late SIGTERM writes to a closed or reused descriptor.
    signal(SIGTERM, SIG_DFL);
    delete notifier_;
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SessionEnd::CloseAllWindows()
{
    char byte = 0;
    // Left unread, the byte would keep the notifier firing.
    [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
    QApplication::closeAllWindows();
}
