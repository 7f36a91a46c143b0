#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Unbuffered positioned reads of one file, counted: the native writers read a few
// bytes here and there, which a read-ahead buffer would only multiply.
class TRawFile
{
public:
    // Raises TReadError "Can't open file %s" when the file cannot be opened.
    explicit TRawFile(const std::filesystem::path& path);
    ~TRawFile();
    TRawFile(const TRawFile&) = delete;
    TRawFile& operator=(const TRawFile&) = delete;

    // Up to count bytes at the position; fewer at the end of the file or on failure.
    std::vector<std::uint8_t> ReadAt(std::int64_t position, std::size_t count);
    // The same into the buffer: how many bytes came.
    std::size_t ReadInto(std::int64_t position, std::span<std::uint8_t> buffer);
    std::int64_t Size() const;
    std::uint64_t BytesRead() const { return Counted; }

private:
    int Handle = -1;
    std::uint64_t Counted = 0;
};
