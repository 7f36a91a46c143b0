/*
 * Finds a file's Cues and turns them into sorted block lists per track, and checks a frame count
 * against the statistics tags. ReadCueEntries follows the seek entry to the Cues and gives nullopt
 * whenever they cannot be used, so a bad index is no error for the whole file. StatisticsCount
 * works on tags already read and accepts only those that match the segment's own writing
 * application and date.
 */
#include "CueIndex.h"

#include "EbmlReader.h"
#include "ElementIds.h"
#include "FileReader.h"
#include "MatroskaReader.h"
#include "ReadError.h"
#include "ReadLimits.h"

#include <algorithm>
#include <ctime>

namespace
{

// "2026-12-15 11:54:26", the form of _STATISTICS_WRITING_DATE_UTC.
std::string DateText(std::int64_t nanosecondsSince2001)
{
    constexpr std::time_t Epoch2001 = 978307200;
    // The division drops fractions of a second: 1,500,000,000 gives 1 and so "2001-01-01
    // 00:00:01".
    const std::time_t seconds = Epoch2001 + static_cast<std::time_t>(nanosecondsSince2001 / 1'000'000'000);
    std::tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr)
        return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace

// Moves the file's position and does not seek back, so a caller must seek before reading on.
std::optional<TCueEntries> ReadCueEntries(TFileReader& file, const TMatroskaReader& reader)
{
    const std::int64_t seek = reader.FindSeekPosition(ElementId::Cues);
    if (seek < 0)
        return std::nullopt;
    // A crafted position may lie outside the file's 64-bit range: the sum wraps and the
    // seek refuses it.
    const auto position = static_cast<std::int64_t>(static_cast<std::uint64_t>(reader.SegmentInfo.SegmentDataStart)
                                                    + static_cast<std::uint64_t>(seek));
    if (file.Seek(position, TSeekOrigin::Begin) < 0)
        return std::nullopt;
    // A pass of its own, which takes no element of unknown size.
    TEbmlReader ebml(file);
    ebml.RefusesUnknownSizes = true;
    TEbmlElement cues(ebml);
    // The claimed size is held against the limit and the file before the content is read.
    if (!ebml.ReadChildHeader(cues) || cues.ID != ElementId::Cues || cues.DataSize > ReadLimit::CuesBytes
        || !file.Holds(cues.DataSize))
        return std::nullopt;
    TCueEntries entries;
    try {
        if (!ReadCuesElement(cues, entries))
            return std::nullopt;
    } catch (const TReadError&) {
        return std::nullopt;
    }
    // Sorting brings equal entries together, as unique removes only neighbours; a block listed
    // twice would otherwise be collected twice. TMergedBlocks also looks only at the next entry of
    // each list and so relies on their order. A track without a list stays in the result, so
    // callers must test for it.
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
        // Statistics from another writing may describe other content, so such a tag is passed over
        // and a later one may still match.
        if (frames.empty() || application.empty() || application != info.WritingApp || info.DateUTC == 0
            || date != DateText(info.DateUTC))
            continue;
        // The first tag that matches decides. The comparison is of text: for a count of 120, "120"
        // agrees and "0120" does not.
        return frames == std::to_string(count);
    }
    // False therefore means either a different count or no usable statistics.
    return false;
}
