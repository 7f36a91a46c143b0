/*
 * Turns blocks into timed frames whose bytes the collector owns. Parsing yields spans into the
 * caller's data, so that data must stay alive until Add has copied the frames into the shared byte
 * store. Add converts ticks to nanoseconds, spreads laced frames over time, undoes content
 * encodings and enforces the time and byte limits. MoveInto then hands over the frames together
 * with the store they point into.
 */
#include "FrameCollector.h"

#include "EbmlNumbers.h"
#include "ElementIds.h"
#include "ReadLimits.h"

#include <algorithm>

namespace
{

// ticks times scale in nanoseconds, when within the time limit.
std::optional<std::int64_t> Nanoseconds(std::int64_t ticks, std::uint64_t scale)
{
    std::int64_t time = 0;
    // The scale is checked first, so that its cast to a signed type can't turn negative.
    if (scale > static_cast<std::uint64_t>(ReadLimit::TimeNanoseconds) || __builtin_mul_overflow(ticks, static_cast<std::int64_t>(scale), &time)
        || time > ReadLimit::TimeNanoseconds || time < -ReadLimit::TimeNanoseconds)
        return std::nullopt;
    return time;
}

std::span<const std::uint8_t> FirstAddition(std::span<const std::uint8_t> additions)
{
    const std::optional<TElementHeader> more = ScanElement(additions, 0);
    // The size is compared with what is left, not added to a position, so a huge value can't wrap
    // past the check.
    if (!more || more->Id != ElementId::BlockMore || more->SizeUnknown || more->Size > additions.size() - more->Length())
        return {};
    const std::span<const std::uint8_t> values = additions.subspan(more->Length(), more->Size);
    for (std::size_t at = 0; at < values.size();) {
        const std::optional<TElementHeader> child = ScanElement(values, at);
        if (!child || child->SizeUnknown || child->Size > values.size() - at - child->Length())
            return {};
        if (child->Id == ElementId::BlockAdditional)
            return values.subspan(at + child->Length(), child->Size);
        at += child->Length() + child->Size;
    }
    return {};
}

// A BlockGroup's first Block, its BlockDuration and its first BlockAdditional.
bool ReadGroup(std::span<const std::uint8_t> data, TBlockElement& element)
{
    bool found = false;
    for (std::size_t at = 0; at < data.size();) {
        const std::optional<TElementHeader> child = ScanElement(data, at);
        // One child that overruns the group or has no known size makes the whole group fail, even
        // after its Block was found.
        if (!child || child->SizeUnknown || child->Size > data.size() - at - child->Length())
            return false;
        const std::span<const std::uint8_t> value = data.subspan(at + child->Length(), child->Size);
        if (child->Id == ElementId::Block && !found) {
            element.Block = value;
            found = true;
        } else if (child->Id == ElementId::BlockDuration) {
            element.Duration = UIntValue(value);
        } else if (child->Id == ElementId::BlockAdditions && element.Addition.empty()) {
            element.Addition = FirstAddition(value);
        }
        at += child->Length() + child->Size;
    }
    return found;
}

} // namespace

std::optional<TBlockElement> ParseBlockElement(bool group, std::span<const std::uint8_t> data)
{
    TBlockElement element;
    element.Block = data;
    if (group && !ReadGroup(data, element))
        return std::nullopt;
    std::optional<TBlockFrames> frames = ParseBlockFrames(element.Block);
    if (!frames)
        return std::nullopt;
    element.Frames = std::move(*frames);
    return element;
}

// Copies the bytes into the newest piece, or into a new one when they don't fit, leaving the old
// piece's tail unused. Pieces are never resized, so spans returned earlier stay valid.
std::span<const std::uint8_t> TFrameBytes::Keep(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    if (bytes.size() > Room) {
        // A piece of its own for a frame larger than a piece; no zeroing, as only
        // what is kept is ever read.
        const std::size_t size = std::max(bytes.size(), PieceBytes);
        Pieces.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(size));
        Used = 0;
        Room = size;
    }
    std::uint8_t* const at = Pieces.back().get() + Used;
    std::copy(bytes.begin(), bytes.end(), at);
    Used += bytes.size();
    Room -= bytes.size();
    return {at, bytes.size()};
}

// A default duration over the limit is cut to the limit plus one: it fits the signed type, yet
// still makes Add refuse a second laced frame.
TFrameCollector::TFrameCollector(std::uint64_t scale, std::uint64_t defaultDuration, std::vector<TContentDecoder> decoders)
    : Scale(scale), DefaultDuration(static_cast<std::int64_t>(std::min<std::uint64_t>(defaultDuration, ReadLimit::TimeNanoseconds + 1))),
      Decoders(std::move(decoders)), Bytes(std::make_shared<TFrameBytes>())
{
    Decodes = std::any_of(Decoders.begin(), Decoders.end(),
                          [](const TContentDecoder& decoder) { return (decoder.Scope & FramesScope) != 0; });
}

// With a scale of 1000000, cluster time 1000 and relative time 40 give 1040 ms; a duration of 60
// over three frames gives each 20 ms, starting at 1040, 1060 and 1080. Frames appended before a
// failure stay in the list until Clear.
bool TFrameCollector::Add(std::int64_t clusterTimestamp, const TBlockElement& element)
{
    const TBlockFrames& parsed = element.Frames;
    std::int64_t ticks = 0;
    const std::optional<std::int64_t> timestamp =
        __builtin_add_overflow(clusterTimestamp, std::int64_t{parsed.RelativeTimestamp}, &ticks)
            ? std::nullopt
            : Nanoseconds(ticks, Scale);
    const std::optional<std::uint64_t>& duration = element.Duration;
    const std::optional<std::int64_t> total =
        duration ? Nanoseconds(static_cast<std::int64_t>(std::min<std::uint64_t>(*duration, ReadLimit::TimeNanoseconds + 1)), Scale)
                 : std::int64_t{0};
    if (!timestamp || !total)
        return false;
    const auto count = static_cast<std::int64_t>(parsed.Frames.size());
    // Laced frames share the group's duration in equal parts; without one, mkvextract
    // spaces them by the track's default duration.
    const std::int64_t part = duration ? *total / count : DefaultDuration;
    for (std::int64_t i = 0; i < count; ++i) {
        const TBlockFrames::TFrame& place = parsed.Frames[static_cast<std::size_t>(i)];
        TTrackFrame frame;
        std::int64_t offset = 0;
        if (__builtin_mul_overflow(i, part, &offset) || offset > ReadLimit::TimeNanoseconds)
            return false;
        frame.Timestamp = *timestamp + offset;
        // Offsets are never negative, so only the upper limit can be crossed here.
        if (frame.Timestamp > ReadLimit::TimeNanoseconds)
            return false;
        if (duration)
            frame.Duration = part;
        std::span<const std::uint8_t> data = element.Block.subspan(place.Offset, place.Size);
        if (Decodes) {
            Decoded.assign(data.begin(), data.end());
            if (!DecodeContent(Decoders, FramesScope, Decoded, ReadLimit::TrackBytes))
                return false;
            // This view lasts only until the next frame overwrites Decoded; Keep copies it below.
            data = Decoded;
        }
        // Counts decoded sizes, and the addition once per laced frame, because each frame stores
        // its own copy.
        ByteCount += data.size() + element.Addition.size();
        if (ByteCount > ReadLimit::TrackBytes)
            return false;
        frame.Data = Bytes->Keep(data);
        frame.Addition = Bytes->Keep(element.Addition);
        Frames.push_back(frame);
    }
    return true;
}

void TFrameCollector::Clear()
{
    Frames.clear();
    // A fresh store replaces the old one, so spans from earlier Keep calls can't be relied on
    // after this.
    Bytes = std::make_shared<TFrameBytes>();
    ByteCount = 0;
}

// The frames' spans point into Bytes, so both must move together. Bytes is null afterwards; Clear
// has to run before another Add.
void TFrameCollector::MoveInto(TTrackFrames& track)
{
    track.Frames = std::move(Frames);
    track.Bytes = std::move(Bytes);
}
