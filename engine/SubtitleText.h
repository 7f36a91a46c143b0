#pragma once

#include "SubtitleFormat.h"
#include "TrackFrames.h"

#include <string>
#include <variant>

// A text subtitle track as mkvextract writes it: SRT, ASS/SSA or WebVTT, byte for
// byte, made from the track's frames and CodecPrivate. What this cannot match
// exactly (an ASS header of another shape, a read order that is not a number, ...)
// gives way, with why, so that mkvextract writes the track.
struct TSubtitleGiveWay
{
    std::string Reason;
};

std::variant<std::string, TSubtitleGiveWay> SubtitleText(TTextFormat format, const TTrackFrames& track);
