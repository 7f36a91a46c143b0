#pragma once

#include "SubtitleText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What the text subtitle writers share: text cleaned as mkvextract cleans it, the
// numbers of its time formats, frames' durations.
namespace subtitle
{

inline const std::string Bom = "\xEF\xBB\xBF";

std::string Text(std::span<const std::uint8_t> data);
std::string WithoutTrailingLineFeeds(std::string text);
std::string WithoutLeadingBom(const std::string& text);
bool IsUtf8(std::string_view text);
// Valid UTF-8 kept; each byte of an invalid sequence becomes U+FFFD.
std::string CleanUtf8(const std::string& text);
// Up to the first NUL, as a C string.
std::string_view UpToNul(std::span<const std::uint8_t> data);

// value as printf's "%0*" PRId64 writes it: a minus sign within the width.
void AppendNumber(std::string& out, std::int64_t value, int width);
// hh:mm:ss, the separator and the milliseconds, each field in C's truncating division:
// a negative time prints as the tool prints it.
void AppendClockTime(std::string& out, std::int64_t ms, char separator);

// The bytes of all frames: the outputs are about that long.
std::size_t FramesBytes(const TTrackFrames& track);
// A frame's own duration, else the track's default, else none. A BlockDuration of 0
// counts as none, and the default does not stand in for it.
std::optional<std::int64_t> KnownDuration(const TTrackFrames& track, const TTrackFrame& frame);

// The WebVTT form, in a file of its own.
std::variant<std::string, TSubtitleGiveWay> WebVttText(const TTrackFrames& track);

} // namespace subtitle
