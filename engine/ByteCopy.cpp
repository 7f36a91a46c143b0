/*
 * Writes new files for the native writers, either from a range of the input or from bytes in
 * memory. Both ways create the target through CreateTarget, which refuses a name already taken,
 * and report success only after the close has succeeded. CopyByteRange starts with copy_file_range
 * and changes to reads and writes when the kernel or the file systems refuse it. On failure or
 * stop, a target already created stays behind, partly written, for the caller to deal with.
 */
#include "ByteCopy.h"

#include "PathText.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Pieces small enough for an abort to be felt at once.
constexpr qint64 PieceBytes = 8 << 20;

// Owns a descriptor and closes it on every way out of a function. It can't be copied, as two
// owners would close the same number twice; a negative handle, from a failed open, is not closed.
class TDescriptor
{
public:
    explicit TDescriptor(int handle) : Handle(handle) {}
    ~TDescriptor()
    {
        if (Handle >= 0)
            ::close(Handle);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return Handle; }
    // Closes now, so that a failing close is seen.
    bool Close()
    {
        // Given up before the close, so that the destructor can't close the number again after
        // another thread has got it for a new file.
        const int handle = std::exchange(Handle, -1);
        return ::close(handle) == 0;
    }

private:
    int Handle;
};

// message: "Can't read \"%1\" (%2).", translated here; the path, then the system's reason.
QString SystemError(const char* message, const QString& path, int error)
{
    // Both values go into one arg call, so that a "%2" inside the path is not taken for a
    // placeholder.
    return QCoreApplication::translate("ByteCopy", message)
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

int OpenInput(const QString& path)
{
    return ::open(PathBytes(path).constData(), O_RDONLY | O_CLOEXEC);
}

int CreateTarget(const TPlaceAt& target)
{
    // With O_EXCL an existing name is an error, even a dangling link, so nothing standing is
    // overwritten. The name is looked up in the open folder; target.Path serves only the messages.
    return ::openat(target.Folder, target.Name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool WriteAll(int handle, const char* data, qint64 size)
{
    while (size > 0) {
        // write may take fewer bytes than asked: of 10 with 4 taken, the next round writes 6 from
        // data + 4.
        const ssize_t done = ::write(handle, data, static_cast<std::size_t>(std::min(size, PieceBytes)));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= done;
    }
    return true;
}

// Whether copy_file_range cannot serve these two files, so plain reads must.
bool CopyUnsupported(int error)
{
    // Other errors, such as ENOSPC, are not about the method and end the copy.
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL || error == EBADF
        || error == ETXTBSY || error == EPERM;
}

} // namespace

TNativeResult CopyByteRange(const QString& inputPath, qint64 position, qint64 size, const TPlaceAt& target,
                            const std::atomic<bool>& stop)
{
    if (position < 0 || size < 0)
        return {TNativeOutcome::GiveWay, QCoreApplication::translate("ByteCopy", "the attachment has no data element")};
    const TDescriptor input(OpenInput(inputPath));
    if (input.Get() < 0)
        return {TNativeOutcome::Failed,
                SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't read \"%1\" (%2)."), inputPath, errno)};
    TDescriptor output(CreateTarget(target));
    if (output.Get() < 0)
        return {TNativeOutcome::Failed,
                SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't create \"%1\" (%2)."), target.Path, errno)};
    ::posix_fadvise(input.Get(), position, size, POSIX_FADV_SEQUENTIAL);

    // copy_file_range moves offset itself while pread does not, so only the read branch adds to
    // it. The output's own file position advances either way, which lets the method change in
    // mid-copy.
    loff_t offset = position;
    qint64 left = size;
    bool inKernel = true;
    std::vector<char> buffer;
    while (left > 0) {
        // Asked before each piece: 20 MiB go as 8, 8 and 4 MiB when no call falls short.
        if (stop)
            return {TNativeOutcome::Stopped, {}};
        const qint64 piece = std::min(left, PieceBytes);
        ssize_t done = -1;
        if (inKernel) {
            done = ::copy_file_range(input.Get(), &offset, output.Get(), nullptr, static_cast<std::size_t>(piece), 0);
            if (done < 0 && errno != EINTR && CopyUnsupported(errno)) {
                // For the rest of the copy. The failed call copied nothing, so the same piece is
                // tried again by reads.
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(static_cast<std::size_t>(PieceBytes));
            done = ::pread(input.Get(), buffer.data(), static_cast<std::size_t>(piece), offset);
            if (done > 0 && !WriteAll(output.Get(), buffer.data(), done))
                return {TNativeOutcome::Failed,
                        SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't write \"%1\" (%2)."), target.Path, errno)};
            if (done > 0)
                offset += done;
        }
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return {TNativeOutcome::Failed,
                    SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't copy to \"%1\" (%2)."), target.Path, errno)};
        // The end of the input: 100 bytes wanted from position 950 of a 1000-byte file give 50,
        // then 0.
        if (done == 0)
            return {TNativeOutcome::GiveWay,
                    QCoreApplication::translate("ByteCopy", "the file ends inside the attachment's data")};
        left -= done;
    }
    // Some file systems report a failed write only at the close.
    if (!output.Close())
        return {TNativeOutcome::Failed,
                SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't write \"%1\" (%2)."), target.Path, errno)};
    return {};
}

TNativeResult WriteNewFile(const TPlaceAt& target, const char* data, qint64 size)
{
    TDescriptor output(CreateTarget(target));
    if (output.Get() < 0)
        return {TNativeOutcome::Failed,
                SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't create \"%1\" (%2)."), target.Path, errno)};
    if (!WriteAll(output.Get(), data, size) || !output.Close())
        return {TNativeOutcome::Failed,
                SystemError(QT_TRANSLATE_NOOP("ByteCopy", "Can't write \"%1\" (%2)."), target.Path, errno)};
    return {};
}

TNativeResult CopyAttachment(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                             const std::atomic<bool>& stop)
{
    return CopyByteRange(input.Path(), output.Source.DataPosition, output.Source.DataSize, target, stop);
}
