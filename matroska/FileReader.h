#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

enum class TSeekOrigin { Begin, Current, End };

// Positioned, read-only access to one file with 64-bit positions. Others may read
// and write the file while it is open.
class TFileReader
{
public:
    // Raises TReadError "Can't open file %s" when the file cannot be opened.
    explicit TFileReader(const std::filesystem::path& path);
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    // Up to count bytes at the current position; 0 at the end of the file or on failure.
    std::size_t Read(void* buffer, std::size_t count);
    // The new position, or -1 on failure. Seeking beyond the end is allowed.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);
    // The current position, or -1 on failure.
    std::int64_t GetPosition() const;
    // The file's size in bytes, or -1.
    std::int64_t GetSize() const;
};
