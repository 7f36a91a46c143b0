#pragma once

#include "CueTables.h"

#include <cstdint>
#include <optional>

class TFileReader;
class TMatroskaReader;
struct TMatroskaTrackEntry;

// Where the Cues found through the seek head say each track's blocks are, by track
// number, in file order, once each; nullopt when there are none or they are damaged.
std::optional<TCueEntries> ReadCueEntries(TFileReader& file, const TMatroskaReader& reader);

// Whether the track's statistics tags are current (written by the application and
// at the date the file itself names) and count `count` frames: then entries that
// many index every block of a track that laces none.
bool StatisticsCount(const TMatroskaReader& reader, const TMatroskaTrackEntry& track, std::uint64_t count);
