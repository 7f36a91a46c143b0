#pragma once

#include <cstdint>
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

// The track's cue entries in file order, once each, when the Cues (found through the
// seek head) give every one of them its relative position; nullopt otherwise.
std::optional<std::vector<TCueEntry>> TrackCueEntries(TRawFile& file, const TMatroskaReader& reader,
                                                      std::uint32_t trackNumber);

// Whether the track's statistics tags are current (written by the application and
// at the date the file itself names) and count `count` frames: then entries that
// many index every block of a track that laces none.
bool StatisticsCount(const TMatroskaReader& reader, const TMatroskaTrackEntry& track, std::uint64_t count);
