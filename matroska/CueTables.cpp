#include "CueTables.h"

#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"

#include <algorithm>
#include <array>

namespace
{

// One cue point while it is read.
struct TCuePoint
{
    bool HasTime = false;
    bool PositionsRead = false;
    std::array<std::uint32_t, ReadLimit::CueTracksPerPoint> Tracks{};
    int TrackCount = 0;
};

// Track numbers keep their low 32 bits, as TrackNumber does.
TNext AddCueTrack(TEbmlElement& element, std::string_view name, TCuePoint& point)
{
    if (static_cast<std::size_t>(point.TrackCount) == ReadLimit::CueTracksPerPoint) {
        element.Skip();
        return TNext::Continue;
    }
    if (const std::optional<std::uint64_t> number = element.ReadValueUINT(name))
        point.Tracks[static_cast<std::size_t>(point.TrackCount++)] = static_cast<std::uint32_t>(*number);
    return TNext::Continue;
}

constexpr TChild<TCuePoint> CueTrackPositionsChildren[] = {
    {ElementId::CueTrack, "CueTrack", AddCueTrack},
};
constexpr TMasterTable<TCuePoint> CueTrackPositionsTable{CueTrackPositionsChildren};

// Its value does not matter, only that it is there.
TNext NoteCueTime(TEbmlElement& element, std::string_view, TCuePoint& point)
{
    point.HasTime = true;
    element.Skip();
    return TNext::Continue;
}

TNext ReadFirstPositions(TEbmlElement& element, std::string_view name, TCuePoint& point)
{
    if (point.PositionsRead) {
        element.Skip();
        return TNext::Continue;
    }
    point.PositionsRead = true;
    return Inside<CueTrackPositionsTable>(element, name, point);
}

constexpr TChild<TCuePoint> CuePointChildren[] = {
    {ElementId::CueTime, "CueTime", NoteCueTime},
    {ElementId::CueTrackPositions, "CueTrackPositions", ReadFirstPositions},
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
            for (int i = 0; i < point.TrackCount; ++i)
                AddTrackNumber(reader.CueTrackNumbers, point.Tracks[static_cast<std::size_t>(i)]);
        return end;
    });
}

constexpr TChild<TMatroskaReader> CuesChildren[] = {
    {ElementId::CuePoint, "CuePoint", ReadCuePoint},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> CuesTable{CuesChildren};
