#pragma once

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <memory>

// Where work done on a worker hands its result in: the owner's thread while the owner
// lives, nowhere once it has closed the mailbox. Nothing waits for a worker.
class TWorkerMailbox
{
public:
    explicit TWorkerMailbox(QObject* owner) : Owner(owner) {}

    // The owner is going: results still to come are dropped; a call already posted
    // goes with the owner.
    void Close()
    {
        const QMutexLocker lock(&Mutex);
        Owner = nullptr;
    }

    // Runs the work on a worker of the program's thread pool and hands its result to
    // done on the owner's thread, as a queued call. Work that a worker reaches after the
    // mailbox closed is not done: nobody would take its result. What the work holds is
    // freed on the worker.
    template <typename TWork, typename TDone>
    static void RunOnWorker(const std::shared_ptr<TWorkerMailbox>& mailbox, TWork work, TDone done)
    {
        QThreadPool::globalInstance()->start([mailbox, work, done] {
            if (!mailbox->IsOpen())
                return;
            auto result = work();
            const QMutexLocker lock(&mailbox->Mutex);
            if (mailbox->Owner)
                QMetaObject::invokeMethod(mailbox->Owner, [done, result] { done(result); }, Qt::QueuedConnection);
        });
    }

private:
    bool IsOpen()
    {
        const QMutexLocker lock(&Mutex);
        return Owner != nullptr;
    }

    QMutex Mutex;
    QObject* Owner;
};
