#include "ContentDecoding.h"

#include <algorithm>

#include <zlib.h>

namespace
{

constexpr std::uint64_t Zlib = 0;
constexpr std::uint64_t Bzlib = 1;
constexpr std::uint64_t Lzo = 2;
constexpr std::uint64_t HeaderStripping = 3;

bool Inflate(std::vector<std::uint8_t>& data, std::size_t maxSize)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::vector<std::uint8_t> out(std::min<std::size_t>(std::max<std::size_t>(data.size() * 4, 256), maxSize));
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out == out.size()) {
            if (out.size() >= maxSize)
                break;
            out.resize(std::min(out.size() * 2, maxSize));
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return false;
    out.resize(produced);
    data = std::move(out);
    return true;
}

} // namespace

std::string UnsupportedEncoding(const std::vector<TMatroskaContentEncoding>& encodings)
{
    for (const TMatroskaContentEncoding& encoding : encodings) {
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
    std::vector<const TContentDecoder*> order;
    for (const TContentDecoder& decoder : decoders)
        if ((decoder.Scope & scopeBit) != 0)
            order.push_back(&decoder);
    std::stable_sort(order.begin(), order.end(),
                     [](const TContentDecoder* a, const TContentDecoder* b) { return a->Order > b->Order; });
    for (const TContentDecoder* decoder : order) {
        if (decoder->CompAlgo == HeaderStripping) {
            if (data.size() + decoder->Settings.size() > maxSize)
                return false;
            data.insert(data.begin(), decoder->Settings.begin(), decoder->Settings.end());
        } else if (!Inflate(data, maxSize)) {
            return false;
        }
    }
    return true;
}
