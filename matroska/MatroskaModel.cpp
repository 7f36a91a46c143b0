#include "MatroskaModel.h"

bool IsVfwTrack(const TMatroskaTrackEntry* track)
{
    return track != nullptr && track->TrackType == 1 && track->CodecID == "V_MS/VFW/FOURCC";
}

bool IsAcmTrack(const TMatroskaTrackEntry* track)
{
    return track != nullptr && track->TrackType == 2 && track->CodecID == "A_MS/ACM";
}
