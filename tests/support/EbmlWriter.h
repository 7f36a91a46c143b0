#pragma once

// A small EBML writer for test fixtures: builds elements byte by byte so that tests
// can make damaged and unusual files that no muxer writes.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ebml
{

using Bytes = std::vector<std::uint8_t>;

// An ID as Matroska writes it: the number with its length-marker bits, big-endian.
inline Bytes Id(std::uint32_t id)
{
    Bytes out;
    for (int shift = 24; shift >= 0; shift -= 8)
        if (std::uint8_t byte = static_cast<std::uint8_t>(id >> shift); byte != 0 || !out.empty())
            out.push_back(byte);
    return out;
}

// A data-size field of the given length (1 to 8 bytes); 0 picks the shortest.
inline Bytes Size(std::uint64_t size, int length = 0)
{
    if (length == 0) {
        length = 1;
        while (length < 8 && size >= (std::uint64_t{1} << (7 * length)) - 1)
            ++length;
    }
    Bytes out(static_cast<std::size_t>(length));
    std::uint64_t value = size | (std::uint64_t{1} << (7 * length));
    for (int i = length - 1; i >= 0; --i, value >>= 8)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    return out;
}

// The size field that EBML calls "unknown": all data bits set.
inline Bytes UnknownSize(int length = 8)
{
    Bytes out(static_cast<std::size_t>(length), 0xFF);
    out[0] = static_cast<std::uint8_t>(0xFF >> (length - 1));
    return out;
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// `count` copies of an element.
inline Bytes Repeated(const Bytes& element, std::size_t count)
{
    Bytes out;
    out.reserve(element.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        out.insert(out.end(), element.begin(), element.end());
    return out;
}

inline Bytes Element(std::uint32_t id, const Bytes& data)
{
    return Cat({Id(id), Size(data.size()), data});
}

inline Bytes Master(std::uint32_t id, std::initializer_list<Bytes> children)
{
    return Element(id, Cat(children));
}

// A master element whose size field says "unknown".
inline Bytes UnknownSizeMaster(std::uint32_t id, std::initializer_list<Bytes> children)
{
    return Cat({Id(id), UnknownSize(), Cat(children)});
}

inline Bytes UInt(std::uint32_t id, std::uint64_t value, int length = 0)
{
    if (length == 0) {
        length = 1;
        while (length < 8 && (value >> (8 * length)) != 0)
            ++length;
    }
    Bytes data(static_cast<std::size_t>(length));
    for (int i = length - 1; i >= 0; --i, value >>= 8)
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    return Element(id, data);
}

inline Bytes Float(std::uint32_t id, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Bytes data(8);
    for (int i = 7; i >= 0; --i, bits >>= 8)
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits);
    return Element(id, data);
}

inline Bytes Float32(std::uint32_t id, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Bytes data(4);
    for (int i = 3; i >= 0; --i, bits >>= 8)
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits);
    return Element(id, data);
}

inline Bytes String(std::uint32_t id, std::string_view text)
{
    return Element(id, Bytes(text.begin(), text.end()));
}

inline Bytes Binary(std::uint32_t id, const Bytes& data)
{
    return Element(id, data);
}

// The EBML header with the given DocType and DocTypeReadVersion.
inline Bytes Header(std::string_view docType = "matroska", std::uint64_t docTypeReadVersion = 2)
{
    return Master(0x1A45DFA3, {UInt(0x4286, 1), UInt(0x42F7, 1), UInt(0x42F2, 4), UInt(0x42F3, 8),
                               String(0x4282, docType), UInt(0x4287, 4), UInt(0x4285, docTypeReadVersion)});
}

// A Cluster with a timestamp and nothing else: enough to end the level-1 loop.
inline Bytes Cluster()
{
    return Master(0x1F43B675, {UInt(0xE7, 0)});
}

// A Matroska file of one track (number 1, the type and codec ID given, and more of
// its elements) and one Cluster with one SimpleBlock of a few bytes of it.
inline Bytes OneTrackFile(std::uint64_t trackType, std::string_view codecId, std::initializer_list<Bytes> more = {})
{
    const Bytes track = Cat({UInt(0xD7, 1), UInt(0x73C5, 1), UInt(0x83, trackType), String(0x86, codecId), Cat(more)});
    const Bytes block = Element(0xA3, Bytes{0x81, 0x00, 0x00, 0x80, 1, 2, 3, 4, 5, 6, 7, 8});
    return Cat({Header(), Master(0x18538067, {Master(0x1549A966, {UInt(0x2AD7B1, 1000000)}),
                                              Master(0x1654AE6B, {Element(0xAE, track)}),
                                              Master(0x1F43B675, {UInt(0xE7, 0), block})})});
}

// A Matroska file of two tracks whose first entry is damaged: one bit changed in the
// IDs of its TrackType and CodecID makes them elements no reader knows. The second is
// a sound subtitle track.
inline Bytes DamagedTrackFile()
{
    const Bytes damaged = Cat({UInt(0xD7, 1), UInt(0x73C5, 1), UInt(0x93, 2), String(0x87, "A_AC3")});
    const Bytes sound = Cat({UInt(0xD7, 2), UInt(0x73C5, 2), UInt(0x83, 0x11), String(0x86, "S_TEXT/UTF8")});
    return Cat({Header(), Master(0x18538067, {Master(0x1549A966, {UInt(0x2AD7B1, 1000000)}),
                                              Master(0x1654AE6B, {Element(0xAE, damaged), Element(0xAE, sound)}),
                                              Cluster()})});
}

} // namespace ebml
