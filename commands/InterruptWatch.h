#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

// Ctrl-C (SIGINT), SIGTERM and SIGHUP as a signal of the event loop, so that a run
// can be aborted cleanly: the handler only writes the signal's number to a pipe,
// which a socket notifier watches. Every such signal comes, a second Ctrl-C too;
// the handlers stay until the watch ends, then the defaults are back.
class TInterruptWatch : public QObject
{
    Q_OBJECT

public:
    explicit TInterruptWatch(QObject* parent = nullptr);
    ~TInterruptWatch() override;

signals:
    void Interrupted(int signalNumber);

private:
    void PipeReadable();

    std::unique_ptr<QSocketNotifier> Notifier;
};
