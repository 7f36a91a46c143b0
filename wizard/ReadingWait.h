#pragma once

#include <QObject>

class TInputQueue;

// Next on page 2 while files are still read: the run waits until the queue has read
// every file, so that it is planned for all of them, not for those read so far.
class TReadingWait : public QObject
{
    Q_OBJECT

public:
    explicit TReadingWait(const TInputQueue& queue, QObject* parent = nullptr);

    // True when the queue is read and the run may be planned now. Otherwise the wait
    // begins (or goes on), and Ready comes once every file is read.
    bool Ask();
    // Back, a new set of files: the run is no longer wanted.
    void Cancel();
    bool IsWaiting() const { return Waiting; }

signals:
    void Ready();
    // The wait began or ended, or the count of files read moved while it waits.
    void Changed();

private:
    void QueueChanged();

    const TInputQueue& Queue;
    bool Waiting = false;
};
