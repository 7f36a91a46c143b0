#pragma once

#include "CueTables.h"
#include "FrameCollector.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The two passes over a file's blocks that read several tracks at once: through the
// Cues, and the walk over the Clusters.

class TReadWindow;

// Where the passes work.
struct TLayout
{
    std::int64_t SegmentDataStart = 0;
    std::int64_t SegmentEnd = 0;
    std::int64_t FirstCluster = 0;
};

// A Cluster's data start and timestamp.
using TClusterStart = std::pair<std::int64_t, std::int64_t>;
// Those the Cues led to, by the Cluster's position, for the next pass of a file.
using TClusterStarts = std::map<std::int64_t, std::optional<TClusterStart>>;

// One track being read in a pass.
struct TTrackRead
{
    std::uint32_t Number = 0;
    TFrameCollector Collector;
    const std::vector<TCueEntry>* Entries = nullptr; // when the Cues index every block
    bool CuesFailed = false; // a block was not where the Cues say
    std::string Damage;
};

// Reads the indexed blocks of all the reads (each with Entries) in file order, those
// lying close together in one read; a read whose block is not where the index says
// is marked CuesFailed.
void ReadThroughCues(TReadWindow& window, const TLayout& layout, std::vector<TTrackRead*>& reads,
                     TClusterStarts& clusters, const std::atomic<bool>& stop);

// Walks the Clusters from the first one for all the reads at once; an error text when
// the file is damaged where every read meets it. A read's damaged block ends that
// read, with its Damage.
std::string Walk(TReadWindow& window, const TLayout& layout, std::vector<TTrackRead*>& reads, const std::atomic<bool>& stop);
