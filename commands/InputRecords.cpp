/*
 * Reads one typed record per input path on worker threads and collects them in the order of the
 * paths. Anything that exists but is not a regular file is turned away before it is opened.
 */
#include "InputRecords.h"

#include "MapInOrder.h"
#include "NativePath.h"

#include <QCoreApplication>

namespace
{

TInputRecord ReadInputRecord(const QString& path, const TCodecNames& codecNames)
{
    TInputRecord record;
    record.Info.Path = path;
    std::error_code error;
    // This overload reports failure through error instead of throwing. The status then counts as
    // not existing, so a missing path goes on to ReadMatroskaInfo.
    const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        record.OpenError
            = QCoreApplication::translate("InputRecords", "Can't open file %1 (not a regular file)").arg(path);
        return record;
    }
    record.Info = ReadMatroskaInfo(path, codecNames, TInfoTree::Skipped);
    if (record.Info.Outcome == TInfoOutcome::NotOpened)
        record.OpenError = QCoreApplication::translate("InputRecords", "Can't open file %1").arg(path);
    return record;
}

} // namespace

std::vector<TInputRecord> ReadInputRecords(const QStringList& paths, const TCodecNames& codecNames,
                                           const std::function<bool()>& stopped)
{
    // One record per path even when stopped: the paths not read get an empty record, without Path
    // or OpenError.
    std::vector<TInputRecord> records;
    records.reserve(static_cast<std::size_t>(paths.size()));
    MapInOrder(
        paths,
        [&](const QString& path) { return stopped() ? TInputRecord{} : ReadInputRecord(path, codecNames); },
        [&](TInputRecord&& record) { records.push_back(std::move(record)); });
    return records;
}
