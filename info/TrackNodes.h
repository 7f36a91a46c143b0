#pragma once

#include "InfoNode.h"

#include <QString>

struct TTrackInfo;
class TCodecNames;

// The track's node ("Track 1 [Video]") with its children, all of the track at index.
TInfoNode TrackNode(const TTrackInfo& track, int index, const TCodecNames& codecNames);

// What is damaged in the track's entry, for a track with MissingElements: "Damaged
// track entry : no TrackType, CodecID". It heads the track's children in the tree.
QString DamagedTrackText(const TTrackInfo& track);

// The track's stream-list item: "Track 2 : Audio Dolby AC3 (A_AC3)".
QString TrackItemText(const TTrackInfo& track);
