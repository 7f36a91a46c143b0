#pragma once

#include <QObject>

class TInputQueue;
class TStreamListUpdate;

// Next on page 2 while files are still read: the run waits until the queue has read
// every file and page 2's choices are made for them, so that it is planned for all of
// them, not for those read so far.
class TReadingWait : public QObject
{
    Q_OBJECT

public:
    TReadingWait(const TInputQueue& queue, const TStreamListUpdate& choices, QObject* parent = nullptr);

    // True when the queue is read, its choices made, and the run may be planned now.
    // Otherwise the wait begins (or goes on), and Ready comes once they are.
    bool Ask();
    // Back, a new set of files: the run is no longer wanted.
    void Cancel();
    bool IsWaiting() const { return Waiting; }

signals:
    void Ready();
    // The wait began or ended, or the count of files read moved while it waits.
    void Changed();

private:
    bool IsDone() const;
    void QueueChanged();

    const TInputQueue& Queue;
    const TStreamListUpdate& Choices;
    bool Waiting = false;
};
