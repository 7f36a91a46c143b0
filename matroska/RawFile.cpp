/*
 * Reads one file by absolute position, so no call depends on where an earlier one ended. The
 * constructor opens the descriptor that the reads share and the destructor closes it; ReadAt wraps
 * ReadInto, which gathers partial reads and counts their bytes.
 */
#include "RawFile.h"

#include "ReadError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TRawFile::TRawFile(const std::filesystem::path& path)
{
    // A signal can interrupt the opening; only that failure is tried again.
    do
        Handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (Handle < 0 && errno == EINTR);
    if (Handle < 0) {
        const std::u8string text = path.u8string();
        throw TReadError({"Can't open file %1", {std::string(text.begin(), text.end())}});
    }
    // Reads jump from block to block: read-ahead would fetch what is skipped.
    ::posix_fadvise(Handle, 0, 0, POSIX_FADV_RANDOM);
}

TRawFile::~TRawFile()
{
    ::close(Handle);
}

std::vector<std::uint8_t> TRawFile::ReadAt(std::int64_t position, std::size_t count)
{
    std::vector<std::uint8_t> data(count);
    data.resize(ReadInto(position, data));
    return data;
}

std::size_t TRawFile::ReadInto(std::int64_t position, std::span<std::uint8_t> buffer)
{
    std::size_t done = 0;
    while (done < buffer.size() && position >= 0) {
        // One call may bring less than asked: with 60 of 100 bytes read, the next asks for 40 at
        // position + 60.
        const ssize_t got = ::pread(Handle, buffer.data() + done, buffer.size() - done,
                                    static_cast<off_t>(position) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file; either way the bytes already read still count.
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    Counted += done;
    return done;
}

// Gives -1 when the size cannot be had.
std::int64_t TRawFile::Size() const
{
    struct stat status;
    return ::fstat(Handle, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : -1;
}
