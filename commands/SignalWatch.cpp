/*
 * Carries Unix signals into the Qt event loop through a non-blocking pipe: the handler writes one
 * byte, the notifier wakes the loop, and PipeReadable empties the pipe and emits. The pipe and
 * FirstSignal are file-wide because a handler gets no object. Handlers go in last and come out
 * first, so that none runs without its pipe.
 */
#include "SignalWatch.h"

#include <array>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace
{

constexpr std::array<int, 4> WatchedSignals{SIGINT, SIGTERM, SIGHUP, SIGWINCH};

// Written by the handler; one watch at a time.
int SignalPipe[2] = {-1, -1};
std::atomic<int> FirstSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

void WriteSignalNumber(int signalNumber)
{
    // write may change errno, and the interrupted code may be about to read it.
    const int savedErrno = errno;
    int none = 0;
    // The exchange succeeds only from 0: after SIGINT (2) a later SIGTERM leaves the 2 standing.
    if (signalNumber != SIGWINCH)
        FirstSignal.compare_exchange_strong(none, signalNumber);
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds enough to wake the watch.
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
    errno = savedErrno;
}

void SetHandlers(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : WatchedSignals)
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

TSignalWatch::TSignalWatch(QObject* parent)
    : QObject(parent)
{
    // Close-on-exec: the tool must not hold the pipe.
    if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the defaults stay: Ctrl-C then ends the program at once
    Notifier = std::make_unique<QSocketNotifier>(SignalPipe[0], QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &TSignalWatch::PipeReadable);
    SetHandlers(WriteSignalNumber);
}

TSignalWatch::~TSignalWatch()
{
    if (!Notifier)
        return;
    SetHandlers(SIG_DFL);
    Notifier.reset();
    close(SignalPipe[0]);
    close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
    FirstSignal = 0;
}

int TSignalWatch::Received() const
{
    return FirstSignal;
}

void TSignalWatch::PipeReadable()
{
    unsigned char byte = 0;
    // One wake-up may stand for several signals; once the pipe is empty, the non-blocking read
    // returns -1 and ends the loop.
    while (read(SignalPipe[0], &byte, 1) == 1) {
        if (byte == SIGWINCH)
            emit TerminalResized();
        else
            emit Interrupted(byte);
    }
}
