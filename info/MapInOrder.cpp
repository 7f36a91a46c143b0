/*
 * Workers claim indexes from a shared counter and mark them in a ring of flags; the calling thread
 * waits for each flag in turn, takes that index and moves the window on. One mutex guards the
 * counters and flags, and one condition variable wakes both sides.
 */
#include "MapInOrder.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

void RunInOrder(qsizetype count, qsizetype ahead, const std::function<void(qsizetype)>& read,
                const std::function<void(qsizetype)>& take)
{
    std::mutex mutex;
    std::condition_variable changed;
    // With ahead 64, indexes 0 and 64 share slot 0; 64 is claimed only once taken is 1, after
    // take(0) has returned.
    std::vector<char> done(static_cast<std::size_t>(ahead)); // read and not yet taken, by index modulo ahead
    qsizetype next = 0;  // the next index to read
    qsizetype taken = 0; // how many were taken
    bool stopped = false;
    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopped || next >= count || next < taken + ahead; });
            if (stopped || next >= count)
                return;
            const qsizetype index = next++;
            lock.unlock();
            read(index);
            lock.lock();
            done[static_cast<std::size_t>(index % ahead)] = true;
            changed.notify_all();
        }
    };
    // An information pass mostly waits for the disk: more passes than cores keep it busy.
    const qsizetype workerCount = std::min(count, 2 * static_cast<qsizetype>(std::max(2, QThread::idealThreadCount())));
    // Declared after the mutex, the condition and the flags, so that the threads are joined before
    // those are destroyed.
    std::vector<std::jthread> workers;
    for (qsizetype i = 0; i < workerCount; ++i)
        workers.emplace_back(work);
    try {
        std::unique_lock lock(mutex);
        for (qsizetype index = 0; index < count; ++index) {
            char& ready = done[static_cast<std::size_t>(index % ahead)];
            changed.wait(lock, [&] { return ready != 0; });
            ready = false;
            lock.unlock();
            take(index);
            lock.lock();
            taken = index + 1;
            changed.notify_all();
        }
    } catch (...) {
        {
            const std::lock_guard lock(mutex);
            // Without this, the joins would wait forever for workers sleeping on a window that no
            // longer moves.
            stopped = true;
        }
        changed.notify_all();
        throw;
    }
}
