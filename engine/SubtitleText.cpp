#include "SubtitleText.h"

#include "SubtitleTextParts.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

using namespace subtitle;

namespace
{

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
    // The tool reads the header up to a NUL.
    const std::string_view headerText = UpToNul(track.CodecPrivate);
    if (headerText.empty())
        return TSubtitleGiveWay{"the track has no header"};
    const std::string header = WithoutTrailingLineFeeds(CrLfAsLf(WithoutLeadingBom(std::string(headerText)))) + '\n';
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

} // namespace

std::variant<std::string, TSubtitleGiveWay> SubtitleText(TTextFormat format, const TTrackFrames& track)
{
    switch (format) {
    case TTextFormat::Srt:
        return Srt(track);
    case TTextFormat::Ass:
        return Ass(track);
    case TTextFormat::WebVtt:
        return WebVttText(track);
    }
    return TSubtitleGiveWay{"no native writer for the codec"};
}
