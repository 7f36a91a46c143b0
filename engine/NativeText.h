#pragma once

#include "NativeWriter.h"

// Our writers of text subtitle tracks (SubtitleText.h), as rows of the writer table
// give them: SubRip, SSA and ASS, WebVTT.
TNativeResult WriteSrt(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                       const std::atomic<bool>& stop);
TNativeResult WriteAss(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                       const std::atomic<bool>& stop);
TNativeResult WriteWebVtt(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                          const std::atomic<bool>& stop);
