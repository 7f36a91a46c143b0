#include "InputRecords.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{

TInputRecord ReadInputRecord(const QString& path, const TCodecNames& codecNames)
{
    TInputRecord record;
    record.Info.Path = path;
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        record.OpenError = QStringLiteral("Can't open file %1 (not a regular file)").arg(path);
        return record;
    }
    record.Info = ReadMatroskaInfo(path, codecNames, TInfoTree::Skipped);
    if (record.Info.Outcome == TInfoOutcome::NotOpened)
        record.OpenError = QStringLiteral("Can't open file %1").arg(path);
    return record;
}

} // namespace

std::vector<TInputRecord> ReadInputRecords(const QStringList& paths, const TCodecNames& codecNames)
{
    std::vector<TInputRecord> records(static_cast<std::size_t>(paths.size()));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++)
            records[static_cast<std::size_t>(i)] = ReadInputRecord(paths[i], codecNames);
    };
    // Mostly waiting for the disk: more passes than cores keep it busy.
    const qsizetype workers = std::min<qsizetype>(paths.size(), 2 * std::max(2, QThread::idealThreadCount()));
    std::vector<std::jthread> threads;
    for (qsizetype i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    return records;
}
