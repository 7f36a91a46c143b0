#include "SubtitleText.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{

const std::string Bom = "\xEF\xBB\xBF";

std::string Printed(const char* format, auto... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Text(const std::vector<std::uint8_t>& data)
{
    return std::string(data.begin(), data.end());
}

std::string WithoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string CrLfAsLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n')
            out += text[i];
    return out;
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

// Valid UTF-8 kept; each byte of an invalid sequence becomes U+FFFD.
std::string CleanUtf8(const std::string& text)
{
    std::string out;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                            : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (byte(i + k) & 0xC0) == 0x80;
        if (valid && length == 3) {
            const unsigned char second = byte(i + 1);
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
        } else if (valid && length == 4) {
            const unsigned char second = byte(i + 1);
            valid = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
        }
        if (!valid) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

// Up to the first NUL, as a C string.
std::string UpToNul(const std::vector<std::uint8_t>& data)
{
    const auto end = std::find(data.begin(), data.end(), 0);
    return std::string(data.begin(), end);
}

// C's truncating division throughout: a negative time prints as the tool prints it.
std::string SrtTime(std::int64_t nanoseconds)
{
    const std::int64_t ms = nanoseconds / 1'000'000;
    return Printed("%02" PRId64 ":%02" PRId64 ":%02" PRId64 ",%03" PRId64, ms / 3'600'000, ms / 60'000 % 60,
                   ms / 1000 % 60, ms % 1000);
}

std::string AssTime(std::int64_t nanoseconds)
{
    const std::int64_t cs = nanoseconds / 10'000'000;
    return Printed("%" PRId64 ":%02" PRId64 ":%02" PRId64 ".%02" PRId64, cs / 360'000, cs / 6000 % 60, cs / 100 % 60,
                   cs % 100);
}

std::string VttTime(std::int64_t nanoseconds)
{
    const std::int64_t ms = std::llabs(nanoseconds / 1'000'000);
    return Printed("%s%02" PRId64 ":%02" PRId64 ":%02" PRId64 ".%03" PRId64, nanoseconds < 0 ? "-" : "",
                   ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
}

std::int64_t DefaultDuration(const TTrackFrames& track)
{
    return static_cast<std::int64_t>(track.Track.DefaultDuration);
}

// A frame's own duration, else the track's default, else none.
std::optional<std::int64_t> KnownDuration(const TTrackFrames& track, const TTrackFrame& frame)
{
    if (frame.Duration && *frame.Duration > 0)
        return frame.Duration;
    if (DefaultDuration(track) > 0)
        return DefaultDuration(track);
    return std::nullopt;
}

std::variant<std::string, TSubtitleGiveWay> Srt(const TTrackFrames& track)
{
    std::string out = Bom;
    int number = 0;
    const std::vector<TTrackFrame>& frames = track.Frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const TTrackFrame& frame = frames[i];
        // Without a duration an entry lasts until the next frame; the last one goes.
        std::optional<std::int64_t> duration = KnownDuration(track, frame);
        if (!duration && i + 1 < frames.size())
            duration = std::llabs(frames[i + 1].Timestamp - frame.Timestamp);
        // An entry left empty once cleaned goes too.
        const std::string text = CleanUtf8(WithoutLeadingBom(WithoutCarriageReturns(UpToNul(frame.Data))));
        if (!duration || text.empty())
            continue;
        out += std::to_string(++number) + '\n' + SrtTime(frame.Timestamp) + " --> "
            + SrtTime(frame.Timestamp + *duration) + '\n' + text + "\n\n";
    }
    return out;
}

// The two Format lines of an [Events] section this writer knows.
const std::string AssFormat = "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";
const std::string SsaFormat = "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";

struct TAssEvent
{
    std::uint64_t ReadOrder = 0;
    std::string Line;
};

std::variant<std::string, TSubtitleGiveWay> Ass(const TTrackFrames& track)
{
    if (track.CodecPrivate.empty())
        return TSubtitleGiveWay{"the track has no header"};
    const std::string header = WithoutTrailingLineFeeds(CrLfAsLf(WithoutLeadingBom(Text(track.CodecPrivate)))) + '\n';
    const std::size_t events = header.find("[Events]");
    const bool eventsLine = events != std::string::npos && (events == 0 || header[events - 1] == '\n')
        && header.find("[Events]", events + 1) == std::string::npos;
    const std::size_t formatAt = events + 9;
    const bool ssa = eventsLine && header.compare(formatAt, SsaFormat.size() + 1, SsaFormat + '\n') == 0;
    if (!eventsLine || header.compare(events, 9, "[Events]\n") != 0
        || (!ssa && header.compare(formatAt, AssFormat.size() + 1, AssFormat + '\n') != 0))
        return TSubtitleGiveWay{"its header has an [Events] section of another shape"};
    // The events go where the next section begins.
    const std::size_t next = header.find("\n[", formatAt);
    const std::size_t split = next == std::string::npos ? header.size() : next + 1;

    std::vector<TAssEvent> lines;
    for (const TTrackFrame& frame : track.Frames) {
        const std::string data = UpToNul(frame.Data);
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (fields.size() < 8) {
            const std::size_t comma = data.find(',', start);
            if (comma == std::string::npos)
                break;
            fields.push_back(data.substr(start, comma - start));
            start = comma + 1;
        }
        fields.push_back(data.substr(start));
        fields.resize(9);
        const std::string& order = fields[0];
        if (order.empty() || order.size() > 18 || !std::all_of(order.begin(), order.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return TSubtitleGiveWay{"an event's read order is not a number"};
        if (data.find_first_of("\r\n") != std::string::npos)
            return TSubtitleGiveWay{"an event holds a line break"};
        const std::int64_t end = frame.Timestamp + KnownDuration(track, frame).value_or(0);
        std::string line = "Dialogue: " + std::string(ssa ? "Marked=" : "") + fields[1] + ',' + AssTime(frame.Timestamp)
            + ',' + AssTime(end);
        for (std::size_t k = 2; k < fields.size(); ++k)
            line += ',' + fields[k];
        lines.push_back({std::stoull(order), line + '\n'});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TAssEvent& a, const TAssEvent& b) { return a.ReadOrder < b.ReadOrder; });
    std::string out = Bom + header.substr(0, split);
    for (const TAssEvent& event : lines)
        out += event.Line;
    if (split < header.size())
        out += '\n' + header.substr(split);
    return out;
}

std::variant<std::string, TSubtitleGiveWay> WebVtt(const TTrackFrames& track)
{
    const std::string header = CrLfAsLf(Text(track.CodecPrivate));
    if (header.empty())
        return TSubtitleGiveWay{"the track has no header"};
    if (header.find('\r') != std::string::npos)
        return TSubtitleGiveWay{"its header holds a lone carriage return"};
    std::string out = Bom + WithoutTrailingLineFeeds(WithoutLeadingBom(header)) + '\n';
    for (const TTrackFrame& frame : track.Frames) {
        const std::string text = CrLfAsLf(Text(frame.Data));
        const std::string addition = Text(frame.Addition);
        if (text.find_first_of(std::string("\r\0", 2)) != std::string::npos
            || addition.find_first_of(std::string("\r\0", 2)) != std::string::npos)
            return TSubtitleGiveWay{"a cue holds a carriage return or a NUL"};
        // Its addition: the settings, the identifier, then the comments before it.
        const std::size_t first = addition.find('\n');
        const std::string settings = addition.substr(0, first);
        const std::size_t second = first == std::string::npos ? first : addition.find('\n', first + 1);
        const std::string id = first == std::string::npos ? std::string() : addition.substr(first + 1, second - first - 1);
        const std::string comments = second == std::string::npos ? std::string() : addition.substr(second + 1);
        const std::int64_t end = frame.Timestamp + KnownDuration(track, frame).value_or(0);
        out += '\n';
        if (!comments.empty())
            out += comments + "\n\n";
        if (!id.empty())
            out += id + '\n';
        out += VttTime(frame.Timestamp) + " --> " + VttTime(end) + (settings.empty() ? "" : " " + settings) + '\n'
            + WithoutTrailingLineFeeds(text) + '\n';
    }
    return out;
}

} // namespace

std::variant<std::string, TSubtitleGiveWay> SubtitleText(TNativeWriter format, const TTrackFrames& track)
{
    switch (format) {
    case TNativeWriter::SrtText:
        return Srt(track);
    case TNativeWriter::AssText:
        return Ass(track);
    case TNativeWriter::WebVtt:
        return WebVtt(track);
    case TNativeWriter::None:
        break;
    }
    return TSubtitleGiveWay{"no native writer for the codec"};
}
