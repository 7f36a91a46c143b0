#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

// The signals a run answers, as signals of the event loop: Ctrl-C (SIGINT), SIGTERM
// and SIGHUP, so that a run can be aborted cleanly, and SIGWINCH, the terminal's change
// of size. The handler only notes the first interrupt and writes the signal's number
// to a pipe, which a socket notifier watches. Every such signal comes, a second Ctrl-C
// too; the handlers stay until the watch ends, then the defaults are back. Made at the
// start, the watch also keeps an interrupt that comes before the event loop runs
// (while the inputs are read) from ending the program.
class TSignalWatch : public QObject
{
    Q_OBJECT

public:
    explicit TSignalWatch(QObject* parent = nullptr);
    ~TSignalWatch() override;

    // The first interrupt that came (SIGINT, SIGTERM, SIGHUP), or 0; from any thread.
    int Received() const;

signals:
    void Interrupted(int signalNumber);
    void TerminalResized();

private:
    void PipeReadable();

    std::unique_ptr<QSocketNotifier> Notifier;
};
