/*
 * Turns raw frame bytes into the pieces the text subtitle writers assemble: checked or repaired
 * text, padded numbers, clock times and frame durations. The UTF-8 check and the repair walk the
 * text with the same sequence test, so text that passes the one comes out of the other unchanged.
 * Clock times are built field by field from the number formatter. Nothing is kept between calls,
 * and the append functions only add to the caller's string.
 */
#include "SubtitleTextParts.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace subtitle
{

namespace
{

// The length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms, and F5 and up lie past U+10FFFF, so none of them
    // counts as a lead.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    const unsigned char second = byte(i + 1);
    // The second byte rules out overlong forms (after E0 and F0), surrogates (after ED) and code
    // points above U+10FFFF (after F4): ED A0 80 would be U+D800.
    if ((length == 3 && ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)))
        || (length == 4 && ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))))
        return 0;
    return length;
}

std::int64_t DefaultDuration(const TTrackFrames& track)
{
    return static_cast<std::int64_t>(track.Track.DefaultDuration);
}

} // namespace

std::string Text(std::span<const std::uint8_t> data)
{
    return std::string(data.begin(), data.end());
}

std::string WithoutTrailingLineFeeds(std::string text)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string WithoutLeadingBom(const std::string& text)
{
    return text.starts_with(Bom) ? text.substr(Bom.size()) : text;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string CleanUtf8(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // One byte at a time: a cut-off E2 82 at the end gives two U+FFFD, and a valid
            // sequence right after a bad byte survives.
            ++i;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

// The view points into data, which must outlive it; without a NUL it covers everything.
std::string_view UpToNul(std::span<const std::uint8_t> data)
{
    const auto end = std::find(data.begin(), data.end(), 0);
    return {reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(end - data.begin())};
}

void AppendNumber(std::string& out, std::int64_t value, int width)
{
    if (value < 0) {
        out += '-';
        // The sign takes one place: -5 at width 3 gives "-05".
        --width;
    }
    char digits[24];
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    if (static_cast<std::size_t>(std::max(width, 0)) > length)
        out.append(static_cast<std::size_t>(width) - length, '0');
    out.append(digits, length);
}

void AppendClockTime(std::string& out, std::int64_t ms, char separator)
{
    // Hours don't wrap at 24. Each field carries its own sign: -1500 ms with '.' gives
    // "00:00:-1.-500".
    AppendNumber(out, ms / 3'600'000, 2);
    out += ':';
    AppendNumber(out, ms / 60'000 % 60, 2);
    out += ':';
    AppendNumber(out, ms / 1000 % 60, 2);
    out += separator;
    AppendNumber(out, ms % 1000, 3);
}

std::size_t FramesBytes(const TTrackFrames& track)
{
    std::size_t bytes = 0;
    for (const TTrackFrame& frame : track.Frames)
        bytes += frame.Data.size() + frame.Addition.size();
    return bytes;
}

std::optional<std::int64_t> KnownDuration(const TTrackFrames& track, const TTrackFrame& frame)
{
    if (frame.Duration)
        return *frame.Duration > 0 ? frame.Duration : std::nullopt;
    if (DefaultDuration(track) > 0)
        return DefaultDuration(track);
    return std::nullopt;
}

} // namespace subtitle
