#include "InputQueue.h"

#include "InputFiles.h"
#include "MatroskaInfo.h"
#include "PathText.h"
#include "WorkerMailbox.h"

#include <QDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace
{

// Files handed on at once: their roots and rows are made in one go on the window's
// thread, so a batch stays well below a frame's time.
constexpr std::size_t KBatchSize = 32;

// Passes handed to each worker ahead: the workers go on reading while this thread is
// busy showing what came before, so reading never waits for the window.
constexpr int KPassesPerWorker = 16;

// A file's outcome, not a folder's that could not be searched.
bool IsFile(const TSettledInput& input)
{
    return input.Id != 0;
}

// One information pass, on a worker.
TSettledInput ReadInput(quint64 id, const QString& path, const TCodecNames& codecNames)
{
    TSettledInput result{id, path, nullptr, {}, nullptr};
    auto info = std::make_shared<TMatroskaInfo>(ReadMatroskaInfo(path, codecNames));
    if (info->Outcome == TInfoOutcome::Read) {
        result.Info = std::move(info);
    } else {
        result.Refusal = FileNamePart(path) + QStringLiteral(": ") + OutcomeWords(*info).Reason;
        result.NotRead = std::move(info);
    }
    return result;
}

} // namespace

struct TInputQueue::TExpansion
{
    QStringList Files;
    std::vector<TSettledInput> Refusals; // folders that could not be searched
};

struct TInputQueue::TEntry
{
    enum class TState
    {
        Searching, // a placeholder for paths being searched
        Waiting,
        Reading,
        Settled,
    };

    quint64 Id = 0;
    TState State = TState::Waiting;
    TSettledInput Result; // its Path from the start; the rest once settled
    std::unique_ptr<TExpansion> Found; // of a placeholder whose search has ended
};

// What a Replace lets go of, freed on a worker.
struct TInputQueue::TDropped
{
    std::deque<TEntry> Entries;
    std::deque<TSettledInput> Outbox;
    std::vector<std::shared_ptr<const TMatroskaInfo>> Read;
    std::vector<std::shared_ptr<const TMatroskaInfo>> NotRead;
};

TInputQueue::TInputQueue(TCodecNames codecNames, QObject* parent)
    : QObject(parent),
      CodecNames(std::move(codecNames)),
      MaxPasses(std::max(2, QThread::idealThreadCount()) * KPassesPerWorker),
      Mailbox(std::make_shared<TWorkerMailbox>(this))
{
    HandOn.setSingleShot(true);
    HandOn.setInterval(0);
    connect(&HandOn, &QTimer::timeout, this, &TInputQueue::HandOnBatch);
}

// Passes still running end on their own, and find no queue to hand their results to.
TInputQueue::~TInputQueue()
{
    Mailbox->Close();
}

void TInputQueue::Replace(const QStringList& paths)
{
    // Freeing thousands of records takes a while: a worker does it, so that the window
    // does not stall. Whoever else still holds one frees it on letting go.
    auto dropped = std::make_shared<TDropped>();
    dropped->Entries.swap(Entries);
    dropped->Outbox.swap(Outbox);
    dropped->Read.swap(Read);
    dropped->NotRead.swap(NotRead);
    QThreadPool::globalInstance()->start([dropped = std::move(dropped)]() mutable { dropped.reset(); });
    // Passes and searches for what is dropped are not done, or their results not taken.
    Mailbox->Close();
    Mailbox = std::make_shared<TWorkerMailbox>(this);
    PassesRunning = 0;
    HandOn.stop();
    ReadIds.clear();
    NotReadIds.clear();
    QueuedPaths.clear();
    Settled = 0;
    AddPaths(paths);
}

void TInputQueue::Add(const QStringList& paths)
{
    if (!IsBusy())
        Settled = 0;
    AddPaths(paths);
}

void TInputQueue::AddPaths(const QStringList& paths)
{
    if (!paths.isEmpty()) {
        const quint64 id = ++LastId;
        Entries.push_back({id, TEntry::TState::Searching, {}, nullptr});
        // Searching a folder tree may take long: it is no work for this thread.
        const auto search = [paths] {
            TInputFiles found = ExpandInputs(paths);
            TExpansion expansion{std::move(found.Files), {}};
            for (const TUnreadableFolder& folder : found.UnreadableFolders) {
                const QString shown = QDir::toNativeSeparators(folder.Path);
                expansion.Refusals.push_back({0, folder.Path, nullptr, shown + QStringLiteral(": ") + folder.Reason, nullptr});
            }
            return expansion;
        };
        TWorkerMailbox::RunOnWorker(Mailbox, search, [this, id](const TExpansion& expansion) { ExpansionDone(id, expansion); });
    }
    emit ProgressChanged();
}

void TInputQueue::ExpansionDone(quint64 id, const TExpansion& expansion)
{
    const auto placeholder = std::find_if(Entries.begin(), Entries.end(), [id](const TEntry& e) { return e.Id == id; });
    if (placeholder == Entries.end())
        return; // gone meanwhile
    placeholder->Found = std::make_unique<TExpansion>(expansion);
    // In queue order, so that a file given twice keeps its first place.
    for (auto entry = Entries.begin(); entry != Entries.end();) {
        if (entry->State != TEntry::TState::Searching) {
            ++entry;
            continue;
        }
        if (!entry->Found)
            break;
        std::vector<TEntry> found;
        for (const TSettledInput& refusal : entry->Found->Refusals)
            found.push_back({++LastId, TEntry::TState::Settled, refusal, nullptr});
        for (const QString& path : entry->Found->Files) {
            if (QueuedPaths.contains(path))
                continue;
            QueuedPaths.insert(path);
            const quint64 fileId = ++LastId;
            ForgetNotRead(path);
            found.push_back({fileId, TEntry::TState::Waiting, {fileId, path, nullptr, {}, nullptr}, nullptr});
        }
        const auto at = Entries.erase(entry);
        const auto offset = at - Entries.begin();
        Entries.insert(at, std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        entry = Entries.begin() + offset + static_cast<std::ptrdiff_t>(found.size());
    }
    StartPasses();
    CollectInOrder();
    emit ProgressChanged();
}

void TInputQueue::StartPasses()
{
    for (TEntry& entry : Entries) {
        if (PassesRunning >= MaxPasses)
            return;
        if (entry.State != TEntry::TState::Waiting)
            continue;
        entry.State = TEntry::TState::Reading;
        ++PassesRunning;
        const auto pass = [id = entry.Id, path = entry.Result.Path, codecNames = CodecNames] {
            return ReadInput(id, path, codecNames);
        };
        TWorkerMailbox::RunOnWorker(Mailbox, pass, [this](const TSettledInput& result) { PassDone(result); });
    }
}

void TInputQueue::PassDone(const TSettledInput& result)
{
    --PassesRunning;
    const auto entry = std::find_if(Entries.begin(), Entries.end(), [&](const TEntry& e) { return e.Id == result.Id; });
    if (entry != Entries.end()) {
        entry->State = TEntry::TState::Settled;
        entry->Result = result;
    }
    StartPasses();
    CollectInOrder();
}

void TInputQueue::CollectInOrder()
{
    while (!Entries.empty() && Entries.front().State == TEntry::TState::Settled) {
        Outbox.push_back(std::move(Entries.front().Result));
        Entries.pop_front();
    }
    if (!Outbox.empty() && !HandOn.isActive())
        HandOn.start();
}

void TInputQueue::HandOnBatch()
{
    std::vector<TSettledInput> batch;
    while (!Outbox.empty() && batch.size() < KBatchSize) {
        TSettledInput& input = Outbox.front();
        if (input.Info) {
            Read.push_back(input.Info);
            ReadIds.push_back(input.Id);
        } else {
            QueuedPaths.remove(input.Path);
            if (input.NotRead) {
                NotRead.push_back(input.NotRead);
                NotReadIds.push_back(input.Id);
            }
        }
        if (IsFile(input))
            ++Settled;
        batch.push_back(std::move(input));
        Outbox.pop_front();
    }
    if (!Outbox.empty())
        HandOn.start();
    emit InputsSettled(batch);
    emit ProgressChanged();
}

void TInputQueue::Remove(quint64 id)
{
    const auto read = std::find(ReadIds.begin(), ReadIds.end(), id);
    const auto notRead = std::find(NotReadIds.begin(), NotReadIds.end(), id);
    const auto settled = std::find_if(Outbox.begin(), Outbox.end(), [id](const TSettledInput& s) { return s.Id == id; });
    const auto entry = std::find_if(Entries.begin(), Entries.end(), [id](const TEntry& e) { return e.Id == id; });
    if (read != ReadIds.end()) {
        const auto index = read - ReadIds.begin();
        QueuedPaths.remove(Read[index]->Path);
        Read.erase(Read.begin() + index);
        ReadIds.erase(read);
    } else if (notRead != NotReadIds.end()) {
        NotRead.erase(NotRead.begin() + (notRead - NotReadIds.begin()));
        NotReadIds.erase(notRead);
    } else if (settled != Outbox.end()) {
        QueuedPaths.remove(settled->Path);
        Outbox.erase(settled);
    } else if (entry != Entries.end()) {
        // A pass that still runs for it finds no entry when it ends.
        QueuedPaths.remove(entry->Result.Path);
        Entries.erase(entry);
        CollectInOrder();
    }
    emit ProgressChanged();
}

// A file given again is read anew: its earlier outcome goes.
void TInputQueue::ForgetNotRead(const QString& path)
{
    const auto found = std::find_if(NotRead.begin(), NotRead.end(), [&](const auto& info) { return info->Path == path; });
    if (found == NotRead.end())
        return;
    NotReadIds.erase(NotReadIds.begin() + (found - NotRead.begin()));
    NotRead.erase(found);
}

std::vector<std::shared_ptr<const TMatroskaInfo>> TInputQueue::SettledFiles() const
{
    // Ids rise in queue order.
    std::vector<std::shared_ptr<const TMatroskaInfo>> files;
    files.reserve(Read.size() + NotRead.size());
    std::size_t read = 0;
    std::size_t notRead = 0;
    while (read < Read.size() || notRead < NotRead.size()) {
        const bool takeRead = notRead == NotRead.size() || (read < Read.size() && ReadIds[read] < NotReadIds[notRead]);
        files.push_back(takeRead ? Read[read++] : NotRead[notRead++]);
    }
    return files;
}

const TMatroskaInfo* TInputQueue::Find(quint64 id) const
{
    const auto read = std::find(ReadIds.begin(), ReadIds.end(), id);
    return read == ReadIds.end() ? nullptr : Read[read - ReadIds.begin()].get();
}

bool TInputQueue::IsBusy() const
{
    return !Entries.empty() || !Outbox.empty();
}

int TInputQueue::KnownCount() const
{
    const auto entries = std::count_if(Entries.begin(), Entries.end(), [](const TEntry& e) { return IsFile(e.Result); });
    return Settled + static_cast<int>(std::count_if(Outbox.begin(), Outbox.end(), IsFile) + entries);
}
