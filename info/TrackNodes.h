#pragma once

#include "InfoNode.h"

#include <QString>

struct TTrackInfo;
class TCodecNames;

// The track's node ("Track 1 [Video]") with its children, all of the track at index.
TInfoNode TrackNode(const TTrackInfo& track, int index, const TCodecNames& codecNames);

// The track's stream-list item: "Track 2 : Audio Dolby AC3 (A_AC3)".
QString TrackItemText(const TTrackInfo& track);
