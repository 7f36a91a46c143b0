/*
 * Opens folders as descriptors and records which file each one is. Both ways of opening end in
 * Adopt, which gives either an open handle with its device and inode numbers or a closed one with
 * an error number. A handle owns its descriptor: a move passes it on, and destruction closes it.
 */
#include "FolderHandle.h"

#include "PathText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Inode numbers repeat across file systems, so the device is part of the identity.
TFileId IdOf(const struct stat& status)
{
    return {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}

} // namespace

TFolderHandle::~TFolderHandle()
{
    Close();
}

TFolderHandle::TFolderHandle(TFolderHandle&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, -1))
    , FileId(other.FileId)
    , OpenError(other.OpenError)
{
}

TFolderHandle& TFolderHandle::operator=(TFolderHandle&& other) noexcept
{
    // Without this check, moving a handle onto itself would close its own folder.
    if (this != &other) {
        Close();
        Descriptor = std::exchange(other.Descriptor, -1);
        FileId = other.FileId;
        OpenError = other.OpenError;
    }
    return *this;
}

TFolderHandle TFolderHandle::Open(const QString& path)
{
    return Adopt(::open(PathBytes(path).constData(), FolderFlags));
}

TFolderHandle TFolderHandle::OpenAt(int folder, const QByteArray& name)
{
    return Adopt(::openat(folder, name.constData(), FolderFlags | O_NOFOLLOW));
}

TFolderHandle TFolderHandle::Adopt(int descriptor)
{
    TFolderHandle handle;
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        // Read before close, which may set errno itself.
        handle.OpenError = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        return handle;
    }
    handle.Descriptor = descriptor;
    handle.FileId = IdOf(status);
    return handle;
}

void TFolderHandle::Close()
{
    if (Descriptor >= 0)
        ::close(std::exchange(Descriptor, -1));
}

std::optional<TFileId> FileIdAt(int folder, const QByteArray& name)
{
    struct stat status {};
    // Any failure gives nothing, not only a missing name.
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return IdOf(status);
}
