/*
 * Compares files, or ranges of them, byte by byte in blocks, so that memory use doesn't grow with
 * their size. SameBytes takes ranges found by path, and SameFiles takes names inside open folders;
 * both open the two sides as TOpenFile and leave the reading to SameBlocks. A failure to open or
 * read counts as a difference, never as an error.
 */
#include "SameBytes.h"

#include "FilePlacement.h"
#include "PathText.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// 1 MiB, the most that is read from each file at a time.
constexpr qint64 BlockBytes = 1 << 20;

// Owns the descriptor and closes it once, which is why it can't be copied.
class TOpenFile
{
public:
    // Follows links and doesn't ask for the size: the caller brings the range, and FileSize stays
    // 0.
    explicit TOpenFile(const QString& path)
        : Handle(::open(PathBytes(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    // Only a regular file, never through a link: nothing else is opened (a pipe would
    // wait for a writer).
    explicit TOpenFile(const TPlaceAt& place)
        : Handle(::openat(place.Folder, place.Name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK))
    {
        // Zeroed, so that Size is 0 when the open fails and fstat never runs.
        struct stat status {};
        if (Handle >= 0 && (::fstat(Handle, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(Handle);
            Handle = -1;
        }
        Size = status.st_size;
    }
    ~TOpenFile()
    {
        if (Handle >= 0)
            ::close(Handle);
    }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    bool IsOpen() const { return Handle >= 0; }
    qint64 FileSize() const { return Size; } // of one opened at a place

    // The whole block, or false.
    bool Read(char* data, qint64 size, qint64 position) const
    {
        // pread may give less than asked, so the rest is asked for again. Getting 0 means the file
        // ends before the range does, which is a failure.
        while (size > 0) {
            const ssize_t got = ::pread(Handle, data, static_cast<size_t>(size), position);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            data += got;
            size -= got;
            position += got;
        }
        return true;
    }

private:
    int Handle;
    qint64 Size = 0;
};

// Whether the two open files hold the same bytes in the ranges of this size.
bool SameBlocks(const TOpenFile& a, qint64 positionA, const TOpenFile& b, qint64 positionB, qint64 size)
{
    QByteArray blockA(static_cast<qsizetype>(std::min(size, BlockBytes)), Qt::Uninitialized);
    QByteArray blockB(blockA.size(), Qt::Uninitialized);
    // A range of 2.5 MiB takes three passes, of 1, 1 and 0.5 MiB. An empty range takes none and
    // counts as the same.
    for (qint64 done = 0; done < size;) {
        const qint64 length = std::min(size - done, BlockBytes);
        if (!a.Read(blockA.data(), length, positionA + done) || !b.Read(blockB.data(), length, positionB + done)
            || std::memcmp(blockA.constData(), blockB.constData(), static_cast<size_t>(length)) != 0)
            return false;
        done += length;
    }
    return true;
}

} // namespace

std::optional<TByteRange> WholeFile(const QString& path)
{
    // lstat looks at the link itself, so a link to a regular file gives nothing.
    struct stat status {};
    if (::lstat(PathBytes(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TByteRange{path, 0, static_cast<qint64>(status.st_size)};
}

bool SameBytes(const TByteRange& first, const TByteRange& second)
{
    if (first.Size != second.Size || first.Position < 0 || second.Position < 0)
        return false;
    const TOpenFile a(first.Path);
    const TOpenFile b(second.Path);
    return a.IsOpen() && b.IsOpen() && SameBlocks(a, first.Position, b, second.Position, first.Size);
}

bool SameFiles(const TPlaceAt& first, const TPlaceAt& second)
{
    const TOpenFile a(first);
    // The second file isn't opened when the first can't be used.
    if (!a.IsOpen())
        return false;
    const TOpenFile b(second);
    return b.IsOpen() && a.FileSize() == b.FileSize() && SameBlocks(a, 0, b, 0, a.FileSize());
}
