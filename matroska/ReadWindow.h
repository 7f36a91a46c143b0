#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TRawFile;

// Reads of a file served from the last one while it holds the bytes asked for, so
// that blocks lying close together come in one call: a call costs more than the few
// bytes between them.
class TReadWindow
{
public:
    explicit TReadWindow(TRawFile& file) : File(file) {}

    // Up to count bytes at the position (fewer at the end of the file). When the
    // window does not hold them, one read fetches them and on up to `reach`, at most
    // MaxBytes. The bytes stay valid until the next call.
    std::span<const std::uint8_t> Read(std::int64_t position, std::size_t count, std::int64_t reach = 0);

    static constexpr std::size_t MaxBytes = 1 << 20;

private:
    TRawFile& File;
    std::int64_t Start = -1;
    std::vector<std::uint8_t> Bytes;
    bool AtEnd = false; // the window ends where the file does
};
