#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The header of a Block or SimpleBlock and where its frames lie in its data, lacing
// (Xiph, EBML, fixed) undone.
struct TBlockFrames
{
    struct TFrame
    {
        std::size_t Offset = 0; // into the block's data
        std::size_t Size = 0;
    };

    std::uint64_t TrackNumber = 0;
    std::int16_t RelativeTimestamp = 0; // in the Segment's timestamp units, from the Cluster's
    std::uint8_t Flags = 0;
    std::vector<TFrame> Frames; // at least one
};

// nullopt when the header or the lacing does not fit the data.
std::optional<TBlockFrames> ParseBlockFrames(std::span<const std::uint8_t> data);

// The track number at the start of a block's data, or nullopt.
std::optional<std::uint64_t> BlockTrackNumber(std::span<const std::uint8_t> data);
