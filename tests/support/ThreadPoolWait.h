#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>

// Until the work still out on the program's thread pool has ended, and what it posted
// back to this thread has been delivered: a pass still running then has come back, or
// found no one to come back to. False when the work did not end in time.
inline bool WaitForThreadPool()
{
    const bool ended = QThreadPool::globalInstance()->waitForDone(30000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return ended;
}
