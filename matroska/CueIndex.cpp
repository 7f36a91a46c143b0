#include "CueIndex.h"

#include "EbmlNumbers.h"
#include "ElementIds.h"
#include "MatroskaReader.h"
#include "RawFile.h"
#include "ReadLimits.h"
#include "ReadWindow.h"

#include <algorithm>
#include <ctime>
#include <span>

namespace
{

// How much of the Cues one read fetches.
constexpr std::size_t PieceBytes = 64 << 10;

// Calls visit(element, data) for each child within data; false when one is damaged.
template <class TVisit>
bool ForEachChild(std::span<const std::uint8_t> data, TVisit visit)
{
    for (std::size_t at = 0; at < data.size();) {
        const std::optional<TElementHeader> child = ScanElement(data, at);
        if (!child || child->SizeUnknown || child->Size > data.size() - at - child->Length())
            return false;
        if (!visit(*child, data.subspan(at + child->Length(), static_cast<std::size_t>(child->Size))))
            return false;
        at += child->Length() + static_cast<std::size_t>(child->Size);
    }
    return true;
}

// "2026-12-15 11:54:26", the form of _STATISTICS_WRITING_DATE_UTC.
std::string DateText(std::int64_t nanosecondsSince2001)
{
    constexpr std::time_t Epoch2001 = 978307200;
    const std::time_t seconds = Epoch2001 + static_cast<std::time_t>(nanosecondsSince2001 / 1'000'000'000);
    std::tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr)
        return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace

std::optional<TCueEntries> ReadCueEntries(TRawFile& file, const TMatroskaReader& reader)
{
    const std::int64_t seek = reader.FindSeekPosition(ElementId::Cues);
    if (seek < 0)
        return std::nullopt;
    const std::int64_t position = reader.SegmentInfo.SegmentDataStart + seek;
    TReadWindow window(file);
    const std::optional<TElementHeader> cues = ScanElement(window.Read(position, MaxHeaderLength, position + static_cast<std::int64_t>(PieceBytes)), 0);
    if (!cues || cues->Id != ElementId::Cues || cues->SizeUnknown || cues->Size > ReadLimit::CuesBytes)
        return std::nullopt;
    const std::int64_t end = position + static_cast<std::int64_t>(cues->Length() + cues->Size);

    TCueEntries entries;
    const auto readPoint = [&](const TElementHeader& point, std::span<const std::uint8_t> pointData) {
        if (point.Id != ElementId::CuePoint)
            return true;
        return ForEachChild(pointData, [&](const TElementHeader& positions, std::span<const std::uint8_t> values) {
            if (positions.Id != ElementId::CueTrackPositions)
                return true;
            std::optional<std::uint64_t> track, cluster, relative;
            const bool valid = ForEachChild(values, [&](const TElementHeader& value, std::span<const std::uint8_t> bytes) {
                if (value.Id == ElementId::CueTrack)
                    track = UIntValue(bytes);
                else if (value.Id == ElementId::CueClusterPosition)
                    cluster = UIntValue(bytes);
                else if (value.Id == ElementId::CueRelativePosition)
                    relative = UIntValue(bytes);
                return true;
            });
            if (valid && track) {
                const auto at = entries.try_emplace(*track, std::vector<TCueEntry>{}).first;
                if (!cluster || !relative)
                    at->second.reset();
                else if (at->second)
                    at->second->push_back({*cluster, *relative});
            }
            return valid;
        });
    };
    // The cue points a piece at a time, each whole, into one reused buffer.
    bool read = true;
    for (std::int64_t at = position + static_cast<std::int64_t>(cues->Length()); read && at < end;) {
        const std::int64_t reach = std::min(end, at + static_cast<std::int64_t>(PieceBytes));
        const std::optional<TElementHeader> point = ScanElement(window.Read(at, MaxHeaderLength, reach), 0);
        if (!point || point->SizeUnknown || point->Length() > static_cast<std::uint64_t>(end - at)
            || point->Size > static_cast<std::uint64_t>(end - at) - point->Length())
            return std::nullopt;
        const std::size_t total = point->Length() + static_cast<std::size_t>(point->Size);
        const std::span<const std::uint8_t> bytes = window.Read(at, total, reach);
        if (bytes.size() != total)
            return std::nullopt;
        read = readPoint(*point, bytes.subspan(point->Length()));
        at += static_cast<std::int64_t>(total);
    }
    if (!read)
        return std::nullopt;
    for (auto& [track, trackEntries] : entries) {
        if (!trackEntries)
            continue;
        std::sort(trackEntries->begin(), trackEntries->end());
        trackEntries->erase(std::unique(trackEntries->begin(), trackEntries->end()), trackEntries->end());
    }
    return entries;
}

bool StatisticsCount(const TMatroskaReader& reader, const TMatroskaTrackEntry& track, std::uint64_t count)
{
    for (const TMatroskaTag& tag : reader.Tags) {
        if (tag.Targets.TrackUID != track.TrackUID)
            continue;
        std::string frames, application, date;
        for (const TMatroskaSimpleTag& simple : tag.SimpleTags) {
            if (simple.TagName == "NUMBER_OF_FRAMES")
                frames = simple.TagString;
            else if (simple.TagName == "_STATISTICS_WRITING_APP")
                application = simple.TagString;
            else if (simple.TagName == "_STATISTICS_WRITING_DATE_UTC")
                date = simple.TagString;
        }
        const TMatroskaSegmentInfo& info = reader.SegmentInfo;
        if (frames.empty() || application.empty() || application != info.WritingApp || info.DateUTC == 0
            || date != DateText(info.DateUTC))
            continue;
        return frames == std::to_string(count);
    }
    return false;
}
