/*
 * Answers a read from the bytes of the previous one where they suffice, and otherwise replaces
 * them with one new read starting at the position asked for. The returned span points into Bytes,
 * which a refill overwrites.
 */
#include "ReadWindow.h"

#include "RawFile.h"

#include <algorithm>

std::span<const std::uint8_t> TReadWindow::Read(std::int64_t position, std::size_t count, std::int64_t reach)
{
    const std::int64_t held = static_cast<std::int64_t>(Bytes.size());
    if (Start >= 0 && position >= Start && position <= Start + held) {
        const auto offset = static_cast<std::size_t>(position - Start);
        if (count <= Bytes.size() - offset || AtEnd)
            return std::span(Bytes).subspan(offset, std::min(count, Bytes.size() - offset));
    }
    // At position 1000, a count of 100 with a reach of 5000 fetches 4000 bytes, and with a reach
    // of 0 just 100. MaxBytes caps the reach, not the count.
    const std::int64_t wanted = std::max(position + static_cast<std::int64_t>(count), std::min(reach, position + static_cast<std::int64_t>(MaxBytes)));
    const auto size = static_cast<std::size_t>(std::max<std::int64_t>(wanted - position, 0));
    Bytes.resize(size);
    const std::size_t got = File.ReadInto(position, Bytes);
    Bytes.resize(got);
    Start = position;
    AtEnd = got < size;
    return std::span(Bytes).first(std::min(count, got));
}
