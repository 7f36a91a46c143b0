#pragma once

#include "ElementTable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class TMatroskaReader;

// The one reading of Cues, for two passes. The information pass keeps which tracks
// have cue points, nothing else. mkvextract's cues mode refuses a track that has none,
// and it counts a cue point only when it has a CueTime, and of its CueTrackPositions
// only the first (with every CueTrack in it).
extern const TMasterTable<TMatroskaReader> CuesTable;

// Where the Cues say a track's block is, for the native writers.
struct TCueEntry
{
    std::uint64_t ClusterPosition = 0;  // from the Segment's data start
    std::uint64_t RelativePosition = 0; // from the Cluster's data start

    auto operator<=>(const TCueEntry& other) const = default;
};

// By track number, in the order read; nullopt for a track when one of its
// CueTrackPositions lacks a position.
using TCueEntries = std::map<std::uint64_t, std::optional<std::vector<TCueEntry>>>;

// The native writers' reading of the Cues element whose header was just read: every
// CueTrackPositions of every point into entries. False when any of it is damaged: the
// writers then trust none of it.
bool ReadCuesElement(TEbmlElement& cues, TCueEntries& entries);
