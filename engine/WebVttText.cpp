#include "SubtitleTextParts.h"

#include "ContentDecoding.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace subtitle
{

namespace
{

// Whole milliseconds, halves away from zero; the sign before the hours, shown even
// when the milliseconds round to 0.
void AppendVttTime(std::string& out, std::int64_t nanoseconds)
{
    if (nanoseconds < 0)
        out += '-';
    AppendClockTime(out, (std::llabs(nanoseconds) + 500'000) / 1'000'000, '.');
}

std::size_t DigitsAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

int Number(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// An inline time ("<01:02:03.456>" or "<02:03.456>", hours of any digits) at
// text[at], the '<'.
struct TInlineTime
{
    std::size_t Length = 0;
    std::string_view Hours; // empty when none
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
};

std::optional<TInlineTime> InlineTimeAt(std::string_view text, std::size_t at)
{
    TInlineTime time;
    std::size_t i = at + 1;
    const std::size_t first = DigitsAt(text, i);
    if (first == 0 || i + first >= text.size() || text[i + first] != ':')
        return std::nullopt;
    const std::size_t second = DigitsAt(text, i + first + 1);
    const bool hours = i + first + 1 + second < text.size() && text[i + first + 1 + second] == ':';
    if (hours) {
        time.Hours = text.substr(i, first);
        i += first + 1;
    }
    const auto field = [&](std::size_t digits, char after) {
        if (DigitsAt(text, i) != digits || i + digits >= text.size() || text[i + digits] != after)
            return -1;
        const int value = Number(text.substr(i, digits));
        i += digits + 1;
        return value;
    };
    time.Minutes = field(2, ':');
    time.Seconds = time.Minutes < 0 ? -1 : field(2, '.');
    time.Milliseconds = time.Seconds < 0 ? -1 : field(3, '>');
    if (time.Milliseconds < 0)
        return std::nullopt;
    time.Length = i - at;
    return time;
}

// Up to this many hour digits the tool's sum fits in 64-bit nanoseconds.
constexpr std::size_t MaxInlineHourDigits = 6;

// mkvmerge stores a cue's inline times (karaoke) relative to the cue's start;
// mkvextract adds the start (in nanoseconds) back and writes "<InvTC>" for minutes
// or seconds past 59. False when the hours are too many to add exactly.
bool AppendCueText(std::string& out, std::string_view text, std::int64_t start)
{
    std::size_t from = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::optional<TInlineTime> time = InlineTimeAt(text, at);
        if (!time)
            continue;
        if (time->Hours.size() > MaxInlineHourDigits)
            return false;
        out.append(text, from, at - from + 1);
        if (time->Minutes > 59 || time->Seconds > 59) {
            out += "<InvTC>";
        } else {
            const std::int64_t hours = Number(time->Hours);
            const std::int64_t ms = ((hours * 60 + time->Minutes) * 60 + time->Seconds) * 1000 + time->Milliseconds;
            AppendVttTime(out, ms * 1'000'000 + start);
        }
        out += '>';
        from = at + time->Length;
        at = from - 1;
    }
    out.append(text, from);
    return true;
}

// WebVTT text as mkvextract writes it: up to a NUL, CRLF and lone CR as LF, each byte
// of invalid UTF-8 as U+FFFD. Mostly there is nothing to change.
std::string VttLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    if (text.find('\r') == std::string_view::npos && IsUtf8(text))
        return std::string(text);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            lines += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            lines += '\n';
    }
    return CleanUtf8(lines);
}

std::string_view WithoutSpacesAround(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::variant<std::string, TSubtitleGiveWay> WebVttText(const TTrackFrames& track)
{
    const std::string header = WithoutTrailingLineFeeds(VttLines(WithoutLeadingBom(Text(track.CodecPrivate))));
    if (header.empty())
        return TSubtitleGiveWay{"the track has no header"};
    // mkvmerge compresses a cue's settings, identifier and comments with its text;
    // mkvextract writes them still compressed.
    const bool zlib = std::any_of(track.Track.ContentEncodings.begin(), track.Track.ContentEncodings.end(),
                                  [](const TMatroskaContentEncoding& encoding) { return (encoding.Scope & FramesScope) != 0 && encoding.CompAlgo == 0; });
    std::string out = Bom + header + '\n';
    for (const TTrackFrame& frame : track.Frames) {
        if (zlib && !frame.Addition.empty())
            return TSubtitleGiveWay{"its cues' settings are zlib-compressed, and mkvextract writes them so"};
        // Its addition: the settings, the identifier, then the comments before it.
        const std::string addition = VttLines(Text(frame.Addition));
        if (addition.find(Bom) != std::string::npos)
            return TSubtitleGiveWay{"a cue's settings hold a byte order mark"};
        // A line of spaces still counts as there, and is written without them.
        const std::size_t first = addition.find('\n');
        const std::string_view settings = std::string_view(addition).substr(0, first);
        const std::size_t second = first == std::string::npos ? first : addition.find('\n', first + 1);
        const std::string_view id = first == std::string::npos ? std::string_view()
                                                                : std::string_view(addition).substr(first + 1, second - first - 1);
        const std::string comments = second == std::string::npos ? std::string() : WithoutTrailingLineFeeds(addition.substr(second + 1));
        const std::int64_t end = frame.Timestamp + KnownDuration(track, frame).value_or(0);
        out += '\n';
        if (!comments.empty())
            out += comments + "\n\n";
        if (!id.empty())
            (out += WithoutSpacesAround(id)) += '\n';
        AppendVttTime(out, frame.Timestamp);
        out += " --> ";
        AppendVttTime(out, end);
        if (!settings.empty())
            (out += ' ') += WithoutSpacesAround(settings);
        out += '\n';
        if (!AppendCueText(out, WithoutTrailingLineFeeds(VttLines(WithoutLeadingBom(Text(frame.Data)))), frame.Timestamp))
            return TSubtitleGiveWay{"a cue's inline time has more hours than this writer adds exactly"};
        out += '\n';
    }
    return out;
}

} // namespace subtitle
