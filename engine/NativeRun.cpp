/*
 * Runs one input's native writers in turn on a worker thread, which fills the results alone and
 * shares the atomic stop flag with the object's thread until that thread joins it.
 */
#include "NativeRun.h"

#include <QThread>

TNativeRun::TNativeRun(QObject* parent) : QObject(parent)
{
}

TNativeRun::~TNativeRun()
{
    Abandon();
}

void TNativeRun::Start(const QString& inputPath, std::vector<TPlannedOutput> outputs, std::vector<TPlaceAt> targets)
{
    // targets needs an entry for each output, since the worker pairs the two by index.
    Worker.reset(QThread::create([this, inputPath, outputs = std::move(outputs), targets = std::move(targets)] {
        TNativeInput input(inputPath, outputs);
        for (std::size_t i = 0; i < outputs.size(); ++i)
            WorkerResults.push_back(input.Write(outputs[i], targets[i], StopAsked));
    }));
    connect(Worker.get(), &QThread::finished, this, &TNativeRun::WorkerDone);
    Worker->start();
}

void TNativeRun::Stop()
{
    StopAsked = true;
}

void TNativeRun::Abandon()
{
    if (!Worker)
        return;
    StopAsked = true;
    Worker->disconnect(this);
    Worker->wait();
    Worker.reset();
}

void TNativeRun::WorkerDone()
{
    // QThread emits finished just before the thread ends, so it is joined before its object is
    // destroyed.
    Worker->wait();
    Worker.reset();
    emit Finished();
}
