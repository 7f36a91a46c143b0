#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class TMatroskaReader;
class TRawFile;
struct TMatroskaTrackEntry;

// Where the Cues say a track's blocks are.
struct TCueEntry
{
    std::uint64_t ClusterPosition = 0;  // from the Segment's data start
    std::uint64_t RelativePosition = 0; // from the Cluster's data start

    auto operator<=>(const TCueEntry& other) const = default;
};

// Where the Cues say each track's blocks are, by track number, in file order, once
// each; nullopt for a track when one of its entries lacks a relative position.
using TCueEntries = std::map<std::uint64_t, std::optional<std::vector<TCueEntry>>>;

// The Cues found through the seek head, read once; nullopt when there are none or
// they are damaged.
std::optional<TCueEntries> ReadCueEntries(TRawFile& file, const TMatroskaReader& reader);

// Whether the track's statistics tags are current (written by the application and
// at the date the file itself names) and count `count` frames: then entries that
// many index every block of a track that laces none.
bool StatisticsCount(const TMatroskaReader& reader, const TMatroskaTrackEntry& track, std::uint64_t count);
