/*
 * Answers questions about one track entry: whether its type and exact codec ID mark it as VFW or
 * ACM, with null giving false, and which required fields are still 0 or empty.
 */
#include "MatroskaModel.h"

bool IsVfwTrack(const TMatroskaTrackEntry* track)
{
    return track != nullptr && track->TrackType == 1 && track->CodecID == "V_MS/VFW/FOURCC";
}

bool IsAcmTrack(const TMatroskaTrackEntry* track)
{
    return track != nullptr && track->TrackType == 2 && track->CodecID == "A_MS/ACM";
}

std::vector<std::string_view> MissingTrackElements(const TMatroskaTrackEntry& track)
{
    // The views refer to string literals, so they outlive the track.
    std::vector<std::string_view> missing;
    if (track.TrackNumber == 0)
        missing.push_back("TrackNumber");
    if (track.TrackType == 0)
        missing.push_back("TrackType");
    if (track.CodecID.empty())
        missing.push_back("CodecID");
    return missing;
}
