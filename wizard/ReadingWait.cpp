/*
 * Holds back a run until the queue is idle and no choices are pending. Ask either lets the caller
 * go on at once or starts the wait; later signals from the queue or the choices lead to
 * QueueChanged, which ends the wait with Ready.
 */
#include "ReadingWait.h"

#include "InputQueue.h"
#include "StreamListUpdate.h"

TReadingWait::TReadingWait(const TInputQueue& queue, const TStreamListUpdate& choices, QObject* parent)
    : QObject(parent), Queue(queue), Choices(choices)
{
    connect(&queue, &TInputQueue::ProgressChanged, this, &TReadingWait::QueueChanged);
    // Looked at once the signal is through: whoever shows the choices has them before
    // the run is planned with them.
    connect(&choices, &TStreamListUpdate::Ready, this,
            [this] { QMetaObject::invokeMethod(this, &TReadingWait::QueueChanged, Qt::QueuedConnection); });
}

bool TReadingWait::IsDone() const
{
    return !Queue.IsBusy() && !Choices.IsPending();
}

bool TReadingWait::Ask()
{
    if (IsDone()) {
        Cancel();
        return true;
    }
    if (!Waiting) {
        Waiting = true;
        emit Changed();
    }
    return false;
}

void TReadingWait::Cancel()
{
    if (!Waiting)
        return;
    Waiting = false;
    emit Changed();
}

void TReadingWait::QueueChanged()
{
    if (!Waiting)
        return;
    if (!IsDone()) {
        emit Changed();
        return;
    }
    // Cleared before the signals, so that a slot asking IsWaiting sees the wait over and Ready
    // comes once per wait.
    Waiting = false;
    emit Changed();
    emit Ready();
}
