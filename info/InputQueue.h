#pragma once

#include "CodecNames.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

class TWorkerMailbox;
struct TMatroskaInfo;

// One file of the queue once its information pass has ended: read, with its record,
// or refused, with what the user is told.
struct TSettledInput
{
    quint64 Id = 0;
    QString Path;
    std::shared_ptr<const TMatroskaInfo> Info; // null when refused
    QString Refusal; // "movie.avi: not a Matroska file"; empty when read
    // The record of a file the pass did not read, which says why (OutcomeWords).
    std::shared_ptr<const TMatroskaInfo> NotRead;
};

// The files the user has chosen, in the order given. Folders are searched for
// Matroska files; every file is read by an information pass on a worker thread, and
// the typed result comes back to the queue's thread as a value. Results are handed on
// in queue order and in batches, so that whoever shows them never takes on thousands
// in one go; between batches the event loop runs. A file that could not be read stays
// in the queue as such, so that a run counts it and says why; adding it again reads it
// anew. A file removed or replaced while its pass runs is forgotten: its
// result is dropped when it comes. Nothing here waits for a worker.
class TInputQueue : public QObject
{
    Q_OBJECT

public:
    explicit TInputQueue(TCodecNames codecNames, QObject* parent = nullptr);
    ~TInputQueue() override;

    // Files and folders: Replace empties the queue first, Add appends. A file already
    // in the queue is not added again.
    void Replace(const QStringList& paths);
    void Add(const QStringList& paths);
    // Forgets a file, read or not yet.
    void Remove(quint64 id);

    // The read files in queue order, as handed on.
    const std::vector<std::shared_ptr<const TMatroskaInfo>>& ReadFiles() const { return Read; }
    // The record of a read file that was handed on; null for any other id.
    const TMatroskaInfo* Find(quint64 id) const;
    int ReadCount() const { return static_cast<int>(Read.size()); }
    // The records of the files handed on that could not be read, in queue order.
    const std::vector<std::shared_ptr<const TMatroskaInfo>>& NotReadFiles() const { return NotRead; }
    // Every file handed on, read or not, in queue order.
    std::vector<std::shared_ptr<const TMatroskaInfo>> SettledFiles() const;

    // True from a Replace or Add until everything it brought has been handed on.
    bool IsBusy() const;
    // Files handed on since the queue was last idle, out of how many are known so far:
    // "12 of 2000 files read". Folders still being searched count once they are.
    int SettledCount() const { return Settled; }
    int KnownCount() const;

signals:
    // Files and their outcomes in queue order; folders that could not be searched
    // come as refusals without an id.
    void InputsSettled(const std::vector<TSettledInput>& batch);
    // Busy, settled or known count changed.
    void ProgressChanged();

private:
    struct TEntry;

    struct TExpansion;
    struct TDropped;

    void AddPaths(const QStringList& paths);
    void ExpansionDone(quint64 id, const TExpansion& expansion);
    void PassDone(const TSettledInput& result);
    void StartPasses();
    void CollectInOrder();
    void HandOnBatch();
    void ForgetNotRead(const QString& path);

    const TCodecNames CodecNames;
    const int MaxPasses;
    std::shared_ptr<TWorkerMailbox> Mailbox;
    // Files not yet handed on, and placeholders for paths still being searched, in
    // queue order; a settled file waits here until those before it have settled.
    std::deque<TEntry> Entries;
    std::deque<TSettledInput> Outbox;
    std::vector<std::shared_ptr<const TMatroskaInfo>> Read;
    std::vector<quint64> ReadIds;
    std::vector<std::shared_ptr<const TMatroskaInfo>> NotRead;
    std::vector<quint64> NotReadIds;
    QSet<QString> QueuedPaths;
    QTimer HandOn;
    quint64 LastId = 0;
    int PassesRunning = 0;
    int Settled = 0;
};
