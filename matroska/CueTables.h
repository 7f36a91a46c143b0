#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// Cues: which tracks have cue points, nothing else. mkvextract's cues mode refuses a
// track that has none, and it counts a cue point only when it has a CueTime, and of
// its CueTrackPositions only the first (with every CueTrack in it).
extern const TMasterTable<TMatroskaReader> CuesTable;
