#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

enum class TSeekOrigin { Begin, Current, End };

// Positioned, read-only access to one file with 64-bit positions. Others may read
// and write the file while it is open. Reads go through a buffer so that the
// byte-by-byte reading of element headers costs no system call per byte; every
// position reported or sought is the file's.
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
    // Whether count bytes lie between the position and the end of the file; bytes
    // already in the buffer need no question to the operating system.
    bool Holds(std::uint64_t count) const;
    // The bytes read from the file so far, buffered or not.
    std::uint64_t BytesRead() const { return Counted; }

private:
    static constexpr std::size_t BufferSize = 64 * 1024;

    // Reads straight from the file at the current position, bypassing the buffer.
    std::size_t ReadDirect(std::uint8_t* target, std::size_t count);
    bool FillBuffer();

    int Handle = -1;
    std::int64_t Position = 0;
    std::vector<std::uint8_t> Buffer;
    std::int64_t BufferStart = 0; // file offset of Buffer[0]
    std::size_t BufferLength = 0; // valid bytes in Buffer
    std::uint64_t Counted = 0;
};
