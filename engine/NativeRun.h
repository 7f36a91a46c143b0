#pragma once

#include "NativeWriter.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

// The native writers of one input, run on a worker thread: each native output of the
// input in turn (they read one file, which the disk serves best in order), into its
// file in the private folder.
class TNativeRun : public QObject
{
    Q_OBJECT

public:
    explicit TNativeRun(QObject* parent = nullptr);
    // A worker still running is stopped and waited for.
    ~TNativeRun() override;

    // Writes each output to its target. Finished follows, never from inside Start.
    void Start(const QString& inputPath, std::vector<TPlannedOutput> outputs, std::vector<TPlaceAt> targets);
    // The worker stops between two pieces of work; Finished follows, with Stopped true.
    void Stop();
    // Stops the worker and waits for it; no signal follows.
    void Abandon();

    bool Stopped() const { return StopAsked; }
    // One per output, in order; read once Finished.
    const std::vector<TNativeResult>& Results() const { return WorkerResults; }

signals:
    void Finished();

private:
    void WorkerDone();

    std::unique_ptr<QThread> Worker;
    std::vector<TNativeResult> WorkerResults;
    std::atomic<bool> StopAsked = false;
};
