#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// EBML's numbers, decoded in this one place for both ways of reading a file: the
// reader takes its bytes one at a time from a buffered file, the native writers from
// memory. A decoder takes each byte from `next`, a callable bool(std::uint8_t&) that is
// false when no byte is left, and reads no byte past one that rules the number out.

// An element ID, 1 to 4 bytes (Matroska's EBMLMaxIDLength): the length is the place of
// the first set bit of the first byte, and the marker bit stays in the ID. IDs that
// EBML reserves are read like any other: those with data bits all 1 are unknown to
// the tables, and Matroska's ChapterDisplay is 0x80, data bits all 0. The length, or
// 0 when a byte is missing or the first marks a longer ID.
template <class TNextByte>
constexpr int ReadElementId(TNextByte&& next, std::uint32_t& id)
{
    std::uint8_t byte = 0;
    if (!next(byte))
        return 0;
    const int length = std::countl_zero(byte) + 1;
    if (length > 4)
        return 0;
    id = byte;
    for (int i = 1; i < length; ++i) {
        if (!next(byte))
            return 0;
        id = id << 8 | byte;
    }
    return length;
}

// A variable-length number (a data size, a block's track number, a lace size), 1 to 8
// bytes, its marker bit taken off. The length, or 0 when a byte is missing or the
// first is 0 (which would make the number longer than eight bytes).
template <class TNextByte>
constexpr int ReadVint(TNextByte&& next, std::uint64_t& value)
{
    std::uint8_t byte = 0;
    if (!next(byte) || byte == 0)
        return 0;
    const int length = std::countl_zero(byte) + 1;
    value = byte & (0xFFu >> length);
    for (int i = 1; i < length; ++i) {
        if (!next(byte))
            return 0;
        value = value << 8 | byte;
    }
    return length;
}

// Whether a data size has all its bits set: "unknown" in EBML. It reads as 2^(7n) - 1,
// which reaches beyond the end of any real file.
constexpr bool IsUnknownSize(std::uint64_t size, int length)
{
    return size == (std::uint64_t{1} << (7 * length)) - 1;
}

// An element's header: its ID and data size.
struct TElementHeader
{
    std::uint32_t Id = 0;   // with its length-marker bits
    std::uint64_t Size = 0; // below 2^56, so positions plus sizes never overflow
    bool SizeUnknown = false;
    int IdLength = 0;
    int SizeLength = 0;

    constexpr std::size_t Length() const { return static_cast<std::size_t>(IdLength + SizeLength); }
};

// The longest header: a 4-byte ID and an 8-byte size.
inline constexpr std::size_t MaxHeaderLength = 12;

// False when no valid header could be read.
template <class TNextByte>
constexpr bool ReadElementHeader(TNextByte&& next, TElementHeader& header)
{
    header.IdLength = ReadElementId(next, header.Id);
    if (header.IdLength == 0)
        return false;
    header.SizeLength = ReadVint(next, header.Size);
    if (header.SizeLength == 0)
        return false;
    header.SizeUnknown = IsUnknownSize(header.Size, header.SizeLength);
    return true;
}

// Bytes in memory handed to a decoder one at a time.
class TByteCursor
{
public:
    constexpr TByteCursor(std::span<const std::uint8_t> data, std::size_t at) : Data(data), At(at) {}

    constexpr bool operator()(std::uint8_t& byte)
    {
        if (At >= Data.size())
            return false;
        byte = Data[At++];
        return true;
    }

private:
    std::span<const std::uint8_t> Data;
    std::size_t At;
};

// The header at data[at]; nullopt when it is not whole there or not valid.
constexpr std::optional<TElementHeader> ScanElement(std::span<const std::uint8_t> data, std::size_t at)
{
    TElementHeader header;
    if (!ReadElementHeader(TByteCursor(data, at), header))
        return std::nullopt;
    return header;
}

// An unsigned integer from its big-endian bytes; of more than eight, the first eight.
constexpr std::uint64_t UIntValue(std::span<const std::uint8_t> bytes)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes.first(std::min<std::size_t>(bytes.size(), 8)))
        value = value << 8 | byte;
    return value;
}
