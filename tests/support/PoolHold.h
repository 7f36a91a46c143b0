#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

// Holds the reading: every worker of the program's thread pool waits until released,
// so that searches and information passes queued meanwhile cannot start.
class TPoolHold
{
public:
    TPoolHold()
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        Workers = pool.maxThreadCount();
        auto started = std::make_shared<QSemaphore>();
        for (int i = 0; i < Workers; ++i)
            pool.start([started, gate = Gate] {
                started->release();
                gate->acquire();
            });
        started->acquire(Workers);
    }
    ~TPoolHold() { Release(); }
    TPoolHold(const TPoolHold&) = delete;
    TPoolHold& operator=(const TPoolHold&) = delete;

    void Release()
    {
        Gate->release(Workers);
        Workers = 0;
    }

private:
    // Shared with the workers, which may still wake in it once the hold has gone.
    std::shared_ptr<QSemaphore> Gate = std::make_shared<QSemaphore>();
    int Workers = 0;
};
