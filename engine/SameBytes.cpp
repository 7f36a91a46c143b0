#include "SameBytes.h"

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

constexpr qint64 BlockBytes = 1 << 20;

class TOpenFile
{
public:
    explicit TOpenFile(const QString& path)
        : Handle(::open(PathBytes(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~TOpenFile()
    {
        if (Handle >= 0)
            ::close(Handle);
    }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    bool IsOpen() const { return Handle >= 0; }

    // The whole block, or false.
    bool Read(char* data, qint64 size, qint64 position) const
    {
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
};

} // namespace

std::optional<TByteRange> WholeFile(const QString& path)
{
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
    if (!a.IsOpen() || !b.IsOpen())
        return false;
    QByteArray blockA(static_cast<qsizetype>(std::min(first.Size, BlockBytes)), Qt::Uninitialized);
    QByteArray blockB(blockA.size(), Qt::Uninitialized);
    for (qint64 done = 0; done < first.Size;) {
        const qint64 size = std::min(first.Size - done, BlockBytes);
        if (!a.Read(blockA.data(), size, first.Position + done) || !b.Read(blockB.data(), size, second.Position + done)
            || std::memcmp(blockA.constData(), blockB.constData(), static_cast<size_t>(size)) != 0)
            return false;
        done += size;
    }
    return true;
}
