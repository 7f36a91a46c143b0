#include "InputRecords.h"

#include "NativePath.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace
{

TInputRecord ReadInputRecord(const QString& path, const TCodecNames& codecNames)
{
    TInputRecord record;
    record.Info.Path = path;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        record.OpenError = QStringLiteral("Can't open file %1 (not a regular file)").arg(path);
        return record;
    }
    try {
        record.Info = ReadMatroskaInfo(path, codecNames, TInfoTree::Skipped);
    } catch (const std::exception& error) { // TReadError "Can't open file ..."; nothing else leaves a worker
        record.OpenError = QString::fromUtf8(error.what());
    }
    return record;
}

} // namespace

std::vector<TInputRecord> ReadInputRecords(const QStringList& paths, const TCodecNames& codecNames,
                                           const std::function<bool()>& stopped)
{
    std::vector<TInputRecord> records(static_cast<std::size_t>(paths.size()));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < paths.size() && !stopped(); i = next++)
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
