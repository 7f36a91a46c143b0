#include "CueTables.h"

#include "EbmlNumbers.h"
#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"

#include <algorithm>
#include <array>

namespace
{

// One cue point while it is read. The information pass keeps which tracks have cue
// points (Entries unset); the native writers keep where each track's blocks are.
struct TCuePoint
{
    TCueEntries* Entries = nullptr;
    bool HasTime = false;
    bool PositionsRead = false;
    // The CueTracks of the first CueTrackPositions, for the information pass.
    std::array<std::uint32_t, ReadLimit::CueTracksPerPoint> Tracks{};
    std::size_t TrackCount = 0;
    // The values of the CueTrackPositions being read, for the native writers.
    std::optional<std::uint64_t> Track;
    std::optional<std::uint64_t> Cluster;
    std::optional<std::uint64_t> Relative;
};

// A value for the native writers: of one longer than eight bytes, its first eight.
std::optional<std::uint64_t> ReadEntryValue(TEbmlElement& element, std::string_view name)
{
    if (element.DataSize <= ReadLimit::UIntBytes)
        return element.ReadValueUINT(name);
    return UIntValue(element.ReadValueBinary(name));
}

// For the information pass, track numbers keep their low 32 bits, as TrackNumber does.
TNext ReadCueTrack(TEbmlElement& element, std::string_view name, TCuePoint& point)
{
    if (point.Entries) {
        point.Track = ReadEntryValue(element, name);
        return TNext::Continue;
    }
    if (point.TrackCount == ReadLimit::CueTracksPerPoint) {
        element.Skip();
        return TNext::Continue;
    }
    if (const std::optional<std::uint64_t> number = element.ReadValueUINT(name))
        point.Tracks[point.TrackCount++] = static_cast<std::uint32_t>(*number);
    return TNext::Continue;
}

// A position, which only the native writers read.
template <std::optional<std::uint64_t> TCuePoint::*Field>
TNext ReadCuePosition(TEbmlElement& element, std::string_view name, TCuePoint& point)
{
    if (point.Entries)
        point.*Field = ReadEntryValue(element, name);
    else
        element.Skip();
    return TNext::Continue;
}

void BeginPositions(TCuePoint& point)
{
    point.Track.reset();
    point.Cluster.reset();
    point.Relative.reset();
}

// A track's entries lack a place for good once one of its positions lacks a value.
void AddEntry(TCuePoint& point)
{
    if (!point.Entries || !point.Track)
        return;
    std::optional<std::vector<TCueEntry>>& entries =
        point.Entries->try_emplace(*point.Track, std::vector<TCueEntry>{}).first->second;
    if (!point.Cluster || !point.Relative)
        entries.reset();
    else if (entries)
        entries->push_back({*point.Cluster, *point.Relative});
}

constexpr TChild<TCuePoint> CueTrackPositionsChildren[] = {
    {ElementId::CueTrack, "CueTrack", ReadCueTrack},
    {ElementId::CueClusterPosition, "CueClusterPosition", ReadCuePosition<&TCuePoint::Cluster>},
    {ElementId::CueRelativePosition, "CueRelativePosition", ReadCuePosition<&TCuePoint::Relative>},
};
constexpr TMasterTable<TCuePoint> CueTrackPositionsTable{CueTrackPositionsChildren, BeginPositions, AddEntry};

// Its value does not matter, only that it is there.
TNext NoteCueTime(TEbmlElement& element, std::string_view, TCuePoint& point)
{
    point.HasTime = true;
    element.Skip();
    return TNext::Continue;
}

// The information pass reads only the first.
TNext ReadPositions(TEbmlElement& element, std::string_view name, TCuePoint& point)
{
    if (point.PositionsRead && !point.Entries) {
        element.Skip();
        return TNext::Continue;
    }
    point.PositionsRead = true;
    return Inside<CueTrackPositionsTable>(element, name, point);
}

constexpr TChild<TCuePoint> CuePointChildren[] = {
    {ElementId::CueTime, "CueTime", NoteCueTime},
    {ElementId::CueTrackPositions, "CueTrackPositions", ReadPositions},
};
constexpr TMasterTable<TCuePoint> CuePointTable{CuePointChildren};

// Into the ascending list, once each, up to the limit; 0 names no track.
void AddTrackNumber(std::vector<std::uint32_t>& numbers, std::uint32_t number)
{
    const auto place = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (number != 0 && (place == numbers.end() || *place != number) && numbers.size() < ReadLimit::CueTracks)
        numbers.insert(place, number);
}

// A point counts when it was read to its end.
TNext ReadCuePoint(TEbmlElement& element, std::string_view, TMatroskaReader& reader)
{
    return EnterMaster(element, [&](TEbmlElement& child) {
        TCuePoint point;
        const TLoopEnd end = ReadChildren(child, CuePointTable, point);
        if (end == TLoopEnd::AtEnd && point.HasTime)
            for (std::size_t i = 0; i < point.TrackCount; ++i)
                AddTrackNumber(reader.CueTrackNumbers, point.Tracks[i]);
        return end;
    });
}

TNext ReadCuePointEntries(TEbmlElement& element, std::string_view, TCueEntries& entries)
{
    return EnterMaster(element, [&](TEbmlElement& child) {
        TCuePoint point;
        point.Entries = &entries;
        return ReadChildren(child, CuePointTable, point);
    });
}

constexpr TChild<TMatroskaReader> CuesChildren[] = {
    {ElementId::CuePoint, "CuePoint", ReadCuePoint},
};
constexpr TChild<TCueEntries> CueEntriesChildren[] = {
    {ElementId::CuePoint, "CuePoint", ReadCuePointEntries},
};
constexpr TMasterTable<TCueEntries> CueEntriesTable{CueEntriesChildren};

} // namespace

constexpr TMasterTable<TMatroskaReader> CuesTable{CuesChildren};

bool ReadCuesElement(TEbmlElement& cues, TCueEntries& entries)
{
    return EnterMaster(cues, [&](TEbmlElement& child) { return ReadChildren(child, CueEntriesTable, entries); })
        == TNext::Continue;
}
