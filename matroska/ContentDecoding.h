#pragma once

#include "MatroskaModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Undoing a track's content encodings: zlib and header stripping; bzlib, lzo and
// encryption are not handled here.

// Scope bits.
inline constexpr std::uint64_t FramesScope = 1;
inline constexpr std::uint64_t CodecPrivateScope = 2;

// One encoding ready to be undone: its settings read from the file.
struct TContentDecoder
{
    std::uint64_t Order = 0;
    std::uint64_t Scope = 1;
    std::uint64_t CompAlgo = 0;
    std::vector<std::uint8_t> Settings;
};

// Why the encodings cannot be undone here ("bzlib compression", "encryption"), or
// empty when they can.
std::string UnsupportedEncoding(const std::vector<TMatroskaContentEncoding>& encodings);

// Undoes, in place, the decoders whose scope has the bit, highest order first (the
// order they were applied in, reversed). False when the data is damaged or would
// decompress beyond maxSize.
bool DecodeContent(const std::vector<TContentDecoder>& decoders, std::uint64_t scopeBit,
                   std::vector<std::uint8_t>& data, std::size_t maxSize);
