#pragma once

#include "BlockFrames.h"
#include "ContentDecoding.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "TrackFrames.h"

// A SimpleBlock's or BlockGroup's data taken apart: the block, its frames, and what
// the group adds.
struct TBlockElement
{
    std::span<const std::uint8_t> Block;
    TBlockFrames Frames;
    std::optional<std::uint64_t> Duration; // in the Segment's timestamp units
    std::span<const std::uint8_t> Addition;
};

// nullopt when the data is damaged.
std::optional<TBlockElement> ParseBlockElement(bool group, std::span<const std::uint8_t> data);

// One track's blocks turned into frames, in the order they come.
class TFrameCollector
{
public:
    // defaultDuration: the track's, in nanoseconds, or 0.
    TFrameCollector(std::uint64_t scale, std::uint64_t defaultDuration, std::vector<TContentDecoder> decoders);

    // False when the block's times or data are damaged.
    bool Add(std::int64_t clusterTimestamp, const TBlockElement& element);
    // Everything collected so far thrown away, to start again another way.
    void Clear();
    void Reserve(std::size_t frames) { Frames.reserve(frames); }
    // The frames, and the bytes they point into, to the track's result.
    void MoveInto(TTrackFrames& track);

private:
    std::uint64_t Scale;
    std::int64_t DefaultDuration;
    std::vector<TContentDecoder> Decoders;
    bool Decodes = false; // some decoder works on frames
    std::vector<TTrackFrame> Frames;
    std::shared_ptr<TFrameBytes> Bytes;
    std::size_t ByteCount = 0;
    std::vector<std::uint8_t> Decoded; // a frame's, reused
};
