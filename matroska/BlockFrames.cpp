/*
 * Splits a Matroska block into its header fields and the byte ranges of its frames. Nothing is
 * copied: the ranges are offsets and sizes within data, so they mean something only together with
 * the same bytes. For a laced block the sizes are worked out first and then checked one by one
 * against the bytes left. A block that fails a check gives no result at all, not a partial one.
 */
#include "BlockFrames.h"

#include "EbmlNumbers.h"

namespace
{

constexpr std::uint8_t LacingBits = 0x06;
constexpr std::uint8_t XiphLacing = 0x02;
constexpr std::uint8_t FixedLacing = 0x04;

// An EBML variable-length number at data[at]; its length goes to length.
std::optional<std::uint64_t> NumberAt(std::span<const std::uint8_t> data, std::size_t at, int& length)
{
    std::uint64_t value = 0;
    length = ReadVint(TByteCursor(data, at), value);
    if (length == 0)
        return std::nullopt;
    return value;
}

// The sizes of all laced frames but the last, which takes what is left.
bool ReadLaceSizes(std::span<const std::uint8_t> data, std::size_t& at, std::uint8_t lacing, std::size_t count,
                   std::vector<std::uint64_t>& sizes)
{
    if (lacing == XiphLacing) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            std::uint64_t size = 0;
            // A size is the sum of its bytes up to and including the first below 255: 255, 255, 10
            // gives 520, and a size of exactly 255 is stored as 255, 0.
            for (;;) {
                if (at >= data.size())
                    return false;
                const std::uint8_t byte = data[at++];
                size += byte;
                if (byte != 0xFF)
                    break;
            }
            sizes.push_back(size);
        }
        return true;
    }
    // EBML lacing (the two lacing bits set): the first size whole, each next one as a
    // signed difference.
    int length = 0;
    std::optional<std::uint64_t> first = NumberAt(data, at, length);
    if (!first)
        return false;
    at += static_cast<std::size_t>(length);
    sizes.push_back(*first);
    std::int64_t size = static_cast<std::int64_t>(*first);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const std::optional<std::uint64_t> raw = NumberAt(data, at, length);
        if (!raw)
            return false;
        at += static_cast<std::size_t>(length);
        // The difference is stored shifted up by a bias that depends on its length. One byte has 7
        // value bits and a bias of 63, so a raw 60 means 3 bytes less than the frame before and 63
        // means the same size; for two bytes the bias is 8191.
        const std::int64_t bias = (std::int64_t{1} << (7 * length - 1)) - 1;
        size += static_cast<std::int64_t>(*raw) - bias;
        // Must come before the cast to unsigned, which would turn a negative size into a huge one.
        if (size < 0)
            return false;
        sizes.push_back(static_cast<std::uint64_t>(size));
    }
    return true;
}

} // namespace

// Reads just the number at the front, so it also answers for a block whose lacing ParseBlockFrames
// refuses.
std::optional<std::uint64_t> BlockTrackNumber(std::span<const std::uint8_t> data)
{
    int length = 0;
    return NumberAt(data, 0, length);
}

std::optional<TBlockFrames> ParseBlockFrames(std::span<const std::uint8_t> data)
{
    TBlockFrames block;
    int length = 0;
    const std::optional<std::uint64_t> track = NumberAt(data, 0, length);
    std::size_t at = static_cast<std::size_t>(length);
    // The timestamp takes two bytes and the flags one; all three must be there before they are
    // read.
    if (!track || at + 3 > data.size())
        return std::nullopt;
    block.TrackNumber = *track;
    // Big-endian and signed: the bytes 0xFF 0xFE give -2, a time before the cluster's own.
    block.RelativeTimestamp = static_cast<std::int16_t>(data[at] << 8 | data[at + 1]);
    block.Flags = data[at + 2];
    at += 3;
    const std::uint8_t lacing = block.Flags & LacingBits;
    if (lacing == 0) {
        block.Frames.push_back({at, data.size() - at});
        return block;
    }
    if (at >= data.size())
        return std::nullopt;
    // The byte holds the number of frames less one, so count runs from 1 to 256 and the division
    // below never meets a zero.
    const std::size_t count = std::size_t{data[at++]} + 1;
    std::vector<std::uint64_t> sizes;
    if (lacing == FixedLacing) {
        const std::size_t left = data.size() - at;
        // With 12 bytes left, four frames get 3 bytes each; with 13 the block is refused.
        if (left % count != 0)
            return std::nullopt;
        sizes.assign(count - 1, left / count);
    } else if (!ReadLaceSizes(data, at, lacing, count, sizes)) {
        return std::nullopt;
    }
    for (const std::uint64_t size : sizes) {
        // Compared with what is left, since at + size could wrap round for a huge size. at never
        // passes the end, so the subtraction cannot wrap either.
        if (size > data.size() - at)
            return std::nullopt;
        block.Frames.push_back({at, static_cast<std::size_t>(size)});
        at += static_cast<std::size_t>(size);
    }
    block.Frames.push_back({at, data.size() - at});
    return block;
}
