#include "StreamListUpdate.h"

#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "WorkerMailbox.h"

TStreamListUpdate::TStreamListUpdate(const TInputQueue& queue, QObject* parent)
    : QObject(parent), Queue(queue), Mailbox(std::make_shared<TWorkerMailbox>(this))
{
}

TStreamListUpdate::~TStreamListUpdate()
{
    Mailbox->Close();
}

void TStreamListUpdate::Request()
{
    Wanted = true;
    if (!Making)
        Start();
}

void TStreamListUpdate::Start()
{
    Wanted = false;
    Making = true;
    // The worker holds the records while it reads them; the queue may let go of them
    // meanwhile, and then the worker frees them.
    const auto make = [files = Queue.ReadFiles()] {
        TInfoRefs refs;
        refs.reserve(files.size());
        for (const auto& file : files)
            refs.push_back(file.get());
        return TMade{StreamListChoices(refs), static_cast<int>(refs.size())};
    };
    TWorkerMailbox::RunOnWorker(Mailbox, make, [this](const TMade& made) { Made(made); });
}

void TStreamListUpdate::Made(const TMade& made)
{
    Making = false;
    if (Wanted)
        Start(); // the files changed meanwhile: these choices are not theirs
    else
        emit Ready(made.Choices, made.Files);
}
