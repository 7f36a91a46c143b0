#include "ReadingWait.h"

#include "InputQueue.h"

TReadingWait::TReadingWait(const TInputQueue& queue, QObject* parent)
    : QObject(parent), Queue(queue)
{
    connect(&queue, &TInputQueue::ProgressChanged, this, &TReadingWait::QueueChanged);
}

bool TReadingWait::Ask()
{
    if (!Queue.IsBusy()) {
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
    if (Queue.IsBusy()) {
        emit Changed();
        return;
    }
    Waiting = false;
    emit Changed();
    emit Ready();
}
