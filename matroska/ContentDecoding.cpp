/*
 * Turns a track's stored bytes back into their original form by undoing zlib compression and
 * header stripping. UnsupportedEncoding has to be asked first, since DecodeContent hands whatever
 * is not header stripping to the inflater. DecodeContent works in place, and its zlib steps share
 * one inflater per thread, whose stream and output room carry over from call to call.
 */
#include "ContentDecoding.h"

#include <algorithm>
#include <optional>

#include <zlib.h>

namespace
{

constexpr std::uint64_t Zlib = 0;
constexpr std::uint64_t Bzlib = 1;
constexpr std::uint64_t Lzo = 2;
constexpr std::uint64_t HeaderStripping = 3;

// One inflater a thread, reset for each piece, and its output room kept: setting
// them up costs more than inflating a text frame.
class TInflater
{
public:
    TInflater() { Ready = inflateInit(&Stream) == Z_OK; }
    ~TInflater()
    {
        if (Ready)
            inflateEnd(&Stream);
    }
    // zlib's internal state points back at its z_stream, so a copy would not work and would end
    // the same state twice.
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;

    bool Inflate(std::vector<std::uint8_t>& data, std::size_t maxSize)
    {
        if (!Ready || inflateReset(&Stream) != Z_OK)
            return false;
        std::vector<std::uint8_t>& out = Out;
        // Four times the input, at least 256 bytes and no less than the room already kept, but
        // capped at maxSize: 1000 bytes of input ask for 4000.
        out.resize(std::min<std::size_t>(std::max({data.size() * 4, std::size_t{256}, out.size()}), maxSize));
        // Set once, as zlib advances the input itself. The stream reads straight from data, which
        // must stay unchanged until the loop ends.
        Stream.next_in = data.data();
        Stream.avail_in = static_cast<uInt>(data.size());
        int status = Z_OK;
        // Truncated input ends the loop with Z_BUF_ERROR once no progress is possible. Full room
        // doubles, 4000 to 8000, up to maxSize; a stream unfinished there leaves the status at
        // Z_OK, which counts as failure.
        while (status == Z_OK) {
            if (Stream.total_out == out.size()) {
                if (out.size() >= maxSize)
                    break;
                out.resize(std::min(out.size() * 2, maxSize));
            }
            // Worked out anew each round, because resize may have moved the buffer.
            Stream.next_out = out.data() + Stream.total_out;
            Stream.avail_out = static_cast<uInt>(out.size() - Stream.total_out);
            status = inflate(&Stream, Z_NO_FLUSH);
        }
        const bool inflated = status == Z_STREAM_END;
        if (inflated)
            data.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(Stream.total_out));
        if (out.size() > KeptBytes)
            std::vector<std::uint8_t>().swap(out);
        return inflated;
    }

private:
    // A larger output room (a large CodecPrivate) is given back at once.
    static constexpr std::size_t KeptBytes = 1 << 20;

    z_stream Stream{};
    bool Ready = false;
    std::vector<std::uint8_t> Out;
};

bool Inflate(std::vector<std::uint8_t>& data, std::size_t maxSize)
{
    thread_local TInflater inflater;
    return inflater.Inflate(data, maxSize);
}

} // namespace

std::string UnsupportedEncoding(const std::vector<TMatroskaContentEncoding>& encodings)
{
    for (const TMatroskaContentEncoding& encoding : encodings) {
        // The first encoding that cannot be undone names the reason; its scope plays no part.
        if (encoding.Type != 0 || encoding.Encrypted)
            return "encryption";
        if (encoding.CompAlgo == Bzlib)
            return "bzlib compression";
        if (encoding.CompAlgo == Lzo)
            return "lzo compression";
        if (encoding.CompAlgo != Zlib && encoding.CompAlgo != HeaderStripping)
            return "compression algorithm " + std::to_string(encoding.CompAlgo);
    }
    return {};
}

bool DecodeContent(const std::vector<TContentDecoder>& decoders, std::uint64_t scopeBit,
                   std::vector<std::uint8_t>& data, std::size_t maxSize)
{
    // Order by order, highest first, those of one order as given; without a list of
    // them: this runs for every frame.
    std::optional<std::uint64_t> below;
    for (;;) {
        // Picks the highest order in scope that is still below the last one done. Orders 0, 2, 1,
        // 1 give rounds 2, 1 and 0, with both decoders of order 1 run in the middle round. Each
        // round's order is strictly lower, so the loop ends.
        std::optional<std::uint64_t> order;
        for (const TContentDecoder& decoder : decoders)
            if ((decoder.Scope & scopeBit) != 0 && (!below || decoder.Order < *below) && (!order || decoder.Order > *order))
                order = decoder.Order;
        if (!order)
            return true;
        for (const TContentDecoder& decoder : decoders) {
            if ((decoder.Scope & scopeBit) == 0 || decoder.Order != *order)
                continue;
            if (decoder.CompAlgo == HeaderStripping) {
                if (data.size() + decoder.Settings.size() > maxSize)
                    return false;
                data.insert(data.begin(), decoder.Settings.begin(), decoder.Settings.end());
            } else if (!Inflate(data, maxSize)) {
                // A failed inflate leaves data as it was before this step, but earlier steps stay
                // applied, so the caller must not use data after false.
                return false;
            }
        }
        below = order;
    }
}
