#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Element headers read from bytes already in memory, for the native writers' reads
// of a few bytes at a time.
struct TScannedElement
{
    std::uint32_t Id = 0; // with its length-marker bits
    std::uint64_t Size = 0;
    bool UnknownSize = false;
    std::size_t HeaderLength = 0;
};

// The header at data[at]; nullopt when it is not whole there or not valid EBML.
std::optional<TScannedElement> ScanElement(std::span<const std::uint8_t> data, std::size_t at);

// An unsigned integer's value from its bytes (at most 8).
std::uint64_t ScanUInt(std::span<const std::uint8_t> data);

// The longest header: a 4-byte ID and an 8-byte size.
inline constexpr std::size_t MaxHeaderLength = 12;
