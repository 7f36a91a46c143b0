#include "InputRecords.h"

#include "MapInOrder.h"

#include <QFileInfo>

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
    std::vector<TInputRecord> records;
    records.reserve(static_cast<std::size_t>(paths.size()));
    MapInOrder(
        paths, [&](const QString& path) { return ReadInputRecord(path, codecNames); },
        [&](TInputRecord&& record) { records.push_back(std::move(record)); });
    return records;
}
