#include "SubtitleText.h"

#include "ContentDecoding.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace
{

const std::string Bom = "\xEF\xBB\xBF";

std::string Text(std::span<const std::uint8_t> data)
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

// The length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    const unsigned char second = byte(i + 1);
    if ((length == 3 && ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)))
        || (length == 4 && ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))))
        return 0;
    return length;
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

// Valid UTF-8 kept; each byte of an invalid sequence becomes U+FFFD.
std::string CleanUtf8(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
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
std::string_view UpToNul(std::span<const std::uint8_t> data)
{
    const auto end = std::find(data.begin(), data.end(), 0);
    return {reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(end - data.begin())};
}

// value as printf's "%0*" PRId64 writes it: a minus sign within the width.
void AppendNumber(std::string& out, std::int64_t value, int width)
{
    if (value < 0) {
        out += '-';
        --width;
    }
    char digits[24];
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    if (static_cast<std::size_t>(std::max(width, 0)) > length)
        out.append(static_cast<std::size_t>(width) - length, '0');
    out.append(digits, length);
}

// hh:mm:ss, the separator and the milliseconds, each field in C's truncating division:
// a negative time prints as the tool prints it.
void AppendClockTime(std::string& out, std::int64_t ms, char separator)
{
    AppendNumber(out, ms / 3'600'000, 2);
    out += ':';
    AppendNumber(out, ms / 60'000 % 60, 2);
    out += ':';
    AppendNumber(out, ms / 1000 % 60, 2);
    out += separator;
    AppendNumber(out, ms % 1000, 3);
}

void AppendSrtTime(std::string& out, std::int64_t nanoseconds)
{
    AppendClockTime(out, nanoseconds / 1'000'000, ',');
}

void AppendAssTime(std::string& out, std::int64_t milliseconds)
{
    const std::int64_t cs = milliseconds / 10;
    AppendNumber(out, cs / 360'000, 1);
    out += ':';
    AppendNumber(out, cs / 6000 % 60, 2);
    out += ':';
    AppendNumber(out, cs / 100 % 60, 2);
    out += '.';
    AppendNumber(out, cs % 100, 2);
}

// Whole milliseconds, halves away from zero; the sign before the hours, shown even
// when the milliseconds round to 0.
void AppendVttTime(std::string& out, std::int64_t nanoseconds)
{
    if (nanoseconds < 0)
        out += '-';
    AppendClockTime(out, (std::llabs(nanoseconds) + 500'000) / 1'000'000, '.');
}

// The bytes of all frames: the outputs are about that long.
std::size_t FramesBytes(const TTrackFrames& track)
{
    std::size_t bytes = 0;
    for (const TTrackFrame& frame : track.Frames)
        bytes += frame.Data.size() + frame.Addition.size();
    return bytes;
}

std::int64_t DefaultDuration(const TTrackFrames& track)
{
    return static_cast<std::int64_t>(track.Track.DefaultDuration);
}

// A frame's own duration, else the track's default, else none. A BlockDuration of 0
// counts as none, and the default does not stand in for it.
std::optional<std::int64_t> KnownDuration(const TTrackFrames& track, const TTrackFrame& frame)
{
    if (frame.Duration)
        return *frame.Duration > 0 ? frame.Duration : std::nullopt;
    if (DefaultDuration(track) > 0)
        return DefaultDuration(track);
    return std::nullopt;
}

std::variant<std::string, TSubtitleGiveWay> Srt(const TTrackFrames& track)
{
    std::string out = Bom;
    out.reserve(FramesBytes(track) + track.Frames.size() * 40);
    std::string cleaned;
    int number = 0;
    const std::vector<TTrackFrame>& frames = track.Frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const TTrackFrame& frame = frames[i];
        // Without a duration an entry lasts until the next frame; the last one goes.
        std::optional<std::int64_t> duration = KnownDuration(track, frame);
        if (!duration && i + 1 < frames.size())
            duration = std::llabs(frames[i + 1].Timestamp - frame.Timestamp);
        // An entry left empty once cleaned goes too; most need no cleaning.
        std::string_view text = UpToNul(frame.Data);
        if (text.find('\r') != std::string_view::npos || text.starts_with(Bom) || !IsUtf8(text)) {
            cleaned = CleanUtf8(WithoutLeadingBom(WithoutCarriageReturns(std::string(text))));
            text = cleaned;
        }
        if (!duration || text.empty())
            continue;
        AppendNumber(out, ++number, 1);
        out += '\n';
        AppendSrtTime(out, frame.Timestamp);
        out += " --> ";
        AppendSrtTime(out, frame.Timestamp + *duration);
        out += '\n';
        out += text;
        out += "\n\n";
    }
    return out;
}

// The two Format lines of an [Events] section this writer knows.
const std::string AssFormat = "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";
const std::string SsaFormat = "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";

// The largest read order the tool reads: a 32-bit signed number.
constexpr std::uint64_t MaxReadOrder = 0x7FFF'FFFF;
constexpr std::size_t MaxStableEvents = 16;

// An event's line, within the output.
struct TAssEvent
{
    std::uint64_t ReadOrder = 0;
    std::size_t Start = 0;
    std::size_t Size = 0;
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

    // The events go straight behind the header, and are put in read order after.
    std::string out = Bom + header.substr(0, split);
    const std::size_t linesStart = out.size();
    out.reserve(linesStart + FramesBytes(track) + track.Frames.size() * 40 + header.size() - split + 1);
    std::vector<TAssEvent> order;
    order.reserve(track.Frames.size());
    for (const TTrackFrame& frame : track.Frames) {
        const std::string_view data = UpToNul(frame.Data);
        std::string_view fields[9];
        std::size_t count = 0, start = 0;
        for (; count < 8; ++count) {
            const std::size_t comma = data.find(',', start);
            if (comma == std::string_view::npos)
                break;
            fields[count] = data.substr(start, comma - start);
            start = comma + 1;
        }
        fields[count] = data.substr(start);
        const std::string_view readOrder = fields[0];
        if (readOrder.empty() || readOrder.size() > 18
            || !std::all_of(readOrder.begin(), readOrder.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return TSubtitleGiveWay{"an event's read order is not a number"};
        TAssEvent event{0, out.size(), 0};
        std::from_chars(readOrder.data(), readOrder.data() + readOrder.size(), event.ReadOrder);
        if (event.ReadOrder > MaxReadOrder)
            return TSubtitleGiveWay{"an event's read order is beyond what mkvextract reads, and it skips the event"};
        if (data.find_first_of("\r\n") != std::string_view::npos)
            return TSubtitleGiveWay{"an event holds a line break"};
        // The end: whole milliseconds of the start plus those of the duration, as the
        // tool adds them (their sum can be a millisecond more).
        const std::int64_t startMs = frame.Timestamp / 1'000'000;
        const std::int64_t endMs = startMs + KnownDuration(track, frame).value_or(0) / 1'000'000;
        out += "Dialogue: ";
        // mkvmerge keeps an SSA event's Marked field empty; mkvextract writes 0 for it.
        if (ssa)
            out += fields[1].empty() ? "Marked=0" : "Marked=";
        out += fields[1];
        out += ',';
        AppendAssTime(out, startMs);
        out += ',';
        AppendAssTime(out, endMs);
        for (std::size_t k = 2; k < std::size(fields); ++k) {
            out += ',';
            out += fields[k];
        }
        out += '\n';
        event.Size = out.size() - event.Start;
        order.push_back(event);
    }
    // Mostly they come in read order already.
    const auto earlier = [](const TAssEvent& a, const TAssEvent& b) { return a.ReadOrder < b.ReadOrder; };
    const bool sorted = std::is_sorted(order.begin(), order.end(), earlier);
    if (!sorted)
        std::stable_sort(order.begin(), order.end(), earlier);
    // The tool's sort keeps events of one read order as they come only up to 16 events.
    if (order.size() > MaxStableEvents
        && std::adjacent_find(order.begin(), order.end(), [](const TAssEvent& a, const TAssEvent& b) {
               return a.ReadOrder == b.ReadOrder;
           }) != order.end())
        return TSubtitleGiveWay{"events share a read order, and mkvextract sorts more than 16 events in an order of its own"};
    if (!sorted) {
        const std::string unsorted = out.substr(linesStart);
        out.resize(linesStart);
        for (const TAssEvent& event : order)
            out.append(unsorted, event.Start - linesStart, event.Size);
    }
    if (split < header.size())
        out += '\n' + header.substr(split);
    return out;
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

std::variant<std::string, TSubtitleGiveWay> WebVtt(const TTrackFrames& track)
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
