#pragma once

#include "InfoNode.h"

#include <QString>

struct TMatroskaTrackEntry;
class TCodecNames;

// The node of the track numbered number ("Track 1 [Video]") with its children.
TInfoNode TrackNode(const TMatroskaTrackEntry& track, int number, const TCodecNames& codecNames);

// The track's stream-list item: "Track 2 : Audio Dolby AC3 (A_AC3)".
QString TrackItemText(const TMatroskaTrackEntry& track, int number, const TCodecNames& codecNames);
