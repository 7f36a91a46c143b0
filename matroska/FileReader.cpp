#include "FileReader.h"

#include "ReadError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The operating system's part: the four calls below are all the reader needs, so
// another platform only has to provide these.
namespace
{

constexpr int InvalidHandle = -1;

int OpenWithFlags(const std::filesystem::path& path, int flags)
{
    int handle;
    do
        handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    while (handle < 0 && errno == EINTR);
    return handle;
}

// O_NONBLOCK keeps a FIFO from blocking the open. A regular file that another program
// holds a lease on (a file server does, for files its clients have open) refuses such
// an open, though: the open that waits asks the holder to let go, and the system gives
// it a bounded time to do so (its lease-break time), as for any program opening it.
int OpenForReading(const std::filesystem::path& path)
{
    int handle = OpenWithFlags(path, O_NONBLOCK);
    if (handle < 0 && errno == EWOULDBLOCK)
        handle = OpenWithFlags(path, 0);
    if (handle < 0)
        return InvalidHandle;
    struct stat status;
    if (::fstat(handle, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(handle);
        return InvalidHandle;
    }
    return handle;
}

// Bytes read at the offset; 0 at the end of the file or on failure.
std::size_t ReadAt(int handle, std::uint8_t* target, std::size_t count, std::int64_t offset)
{
    constexpr std::size_t largestRequest = 1 << 30;
    for (;;) {
        ssize_t got = ::pread(handle, target, std::min(count, largestRequest), static_cast<off_t>(offset));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return 0;
    }
}

std::int64_t SizeOf(int handle)
{
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return -1;
    return static_cast<std::int64_t>(status.st_size);
}

void Close(int handle)
{
    ::close(handle);
}

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

TFileReader::TFileReader(const std::filesystem::path& path)
    : Handle(OpenForReading(path))
{
    if (Handle == InvalidHandle)
        throw TReadError({"Can't open file %1", {PathText(path)}});
}

TFileReader::~TFileReader()
{
    if (Handle != InvalidHandle)
        Close(Handle);
}

std::size_t TFileReader::Read(void* buffer, std::size_t count)
{
    auto* target = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        if (Position >= BufferStart && Position - BufferStart < static_cast<std::int64_t>(BufferLength)) {
            const auto offset = static_cast<std::size_t>(Position - BufferStart);
            const std::size_t part = std::min(count - done, BufferLength - offset);
            std::memcpy(target + done, Buffer.data() + offset, part);
            done += part;
            Position += static_cast<std::int64_t>(part);
        } else if (count - done >= BufferSize) {
            done += ReadDirect(target + done, count - done);
            break;
        } else if (!FillBuffer()) {
            break;
        }
    }
    return done;
}

std::size_t TFileReader::ReadDirect(std::uint8_t* target, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const std::size_t got = ReadAt(Handle, target + done, count - done, Position);
        if (got == 0)
            break;
        Counted += got;
        done += got;
        Position += static_cast<std::int64_t>(got);
    }
    return done;
}

bool TFileReader::FillBuffer()
{
    Buffer.resize(BufferSize);
    BufferStart = Position;
    BufferLength = ReadAt(Handle, Buffer.data(), BufferSize, Position);
    Counted += BufferLength;
    return BufferLength > 0;
}

std::int64_t TFileReader::Seek(std::int64_t offset, TSeekOrigin origin)
{
    std::int64_t base = 0;
    if (origin == TSeekOrigin::Current)
        base = Position;
    else if (origin == TSeekOrigin::End && (base = GetSize()) < 0)
        return -1;
    // base is never negative, so only a positive offset can overflow.
    if (offset > std::numeric_limits<std::int64_t>::max() - base || base + offset < 0)
        return -1;
    Position = base + offset;
    return Position;
}

std::int64_t TFileReader::GetPosition() const
{
    return Position;
}

std::int64_t TFileReader::GetSize() const
{
    return SizeOf(Handle);
}

bool TFileReader::Holds(std::uint64_t count) const
{
    const std::int64_t bufferEnd = BufferStart + static_cast<std::int64_t>(BufferLength);
    if (Position >= BufferStart && Position <= bufferEnd
        && count <= static_cast<std::uint64_t>(bufferEnd - Position))
        return true;
    const std::int64_t size = GetSize();
    return size >= 0 && Position <= size && count <= static_cast<std::uint64_t>(size - Position);
}
