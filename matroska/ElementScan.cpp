/*
 * Decodes element headers and big-endian integers from a byte span, checking bounds before each
 * read. The header scan takes the ID, then the size; the leading zero bits of each one's first
 * byte give its length.
 */
#include "ElementScan.h"

#include <algorithm>

std::optional<TScannedElement> ScanElement(std::span<const std::uint8_t> data, std::size_t at)
{
    // A first byte below 0x10 would mean an ID longer than 4 bytes; refusing it also bounds the
    // loop below.
    if (at >= data.size() || data[at] < 0x10)
        return std::nullopt;
    TScannedElement element;
    std::size_t idLength = 1;
    while ((data[at] & (0x80 >> (idLength - 1))) == 0)
        ++idLength;
    if (at + idLength >= data.size())
        return std::nullopt;
    for (std::size_t i = 0; i < idLength; ++i)
        element.Id = element.Id << 8 | data[at + i];
    const std::size_t sizeAt = at + idLength;
    if (data[sizeAt] == 0)
        return std::nullopt;
    std::size_t sizeLength = 1;
    while ((data[sizeAt] & (0x80 >> (sizeLength - 1))) == 0)
        ++sizeLength;
    if (sizeAt + sizeLength > data.size())
        return std::nullopt;
    // The marker bit is masked off: 0x40 0x02 has length 2 and gives 0, then 2. A lone 0xFF leaves
    // 0x7F, all ones, so its size is unknown.
    std::uint64_t size = data[sizeAt] & (0xFFu >> sizeLength);
    bool allOnes = size == (0xFFu >> sizeLength);
    for (std::size_t i = 1; i < sizeLength; ++i) {
        size = size << 8 | data[sizeAt + i];
        allOnes = allOnes && data[sizeAt + i] == 0xFF;
    }
    element.UnknownSize = allOnes;
    element.Size = allOnes ? 0 : size;
    // Sizes stay below 2^56, so positions plus sizes never overflow.
    if (element.Size >= (std::uint64_t{1} << 56))
        return std::nullopt;
    element.HeaderLength = idLength + sizeLength;
    return element;
}

std::uint64_t ScanUInt(std::span<const std::uint8_t> data)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : data.first(std::min<std::size_t>(data.size(), 8)))
        value = value << 8 | byte;
    return value;
}
