/*
 * Creates folders, empties and removes them, and moves files between two places through POSIX
 * calls, turning a failed call's errno into translated text or a move outcome. Apart from
 * CreateFolderPath, which climbs a plain path, the work goes through descriptors the caller
 * already holds open. MoveWithoutReplacing chains three ways of moving, and an Unsupported outcome
 * passes control to the next; FailedMove sorts the error numbers that decide this. Removal works
 * depth first, since a folder can go only once it is empty.
 */
#include "FilePlacement.h"

#include "PathText.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString CreateError(const QString& path, int error)
{
    // Both values go into one arg call, which fills the markers in a single pass: a path
    // containing "%2" keeps it instead of having the reason put there.
    return QCoreApplication::translate("RunFolders", "Can't create folder \"%1\" (%2).")
        .arg(QDir::toNativeSeparators(path), Reason(error));
}

QString RemoveError(const QString& path, int error)
{
    return QCoreApplication::translate("RunFolders", "Can't remove folder \"%1\" (%2).")
        .arg(QDir::toNativeSeparators(path), Reason(error));
}

QString MoveError(const TPlaceAt& from, const TPlaceAt& to, int error)
{
    return QCoreApplication::translate("RunFolders", "Can't move \"%1\" to \"%2\" (%3).")
        .arg(QDir::toNativeSeparators(from.Path), QDir::toNativeSeparators(to.Path), Reason(error));
}

TMoveOutcome Failure(const TPlaceAt& from, const TPlaceAt& to, int error)
{
    return {TMoveResult::Failed, MoveError(from, to, error)};
}

// What a way of moving that failed with the error comes to: something stands at the
// target (an error of targetExists), the file system does not offer this way (one of
// unsupported), or a failure.
TMoveOutcome FailedMove(const TPlaceAt& from, const TPlaceAt& to, int error, std::initializer_list<int> targetExists,
                        std::initializer_list<int> unsupported)
{
    // Which error means what depends on the system call, so the callers pass the lists. EEXIST
    // from a rename that must not replace becomes TargetExists with no text; a number in neither
    // list, such as EACCES, becomes Failed with a message.
    const auto oneOf = [error](std::initializer_list<int> errors) {
        return std::find(errors.begin(), errors.end(), error) != errors.end();
    };
    if (oneOf(targetExists))
        return {TMoveResult::TargetExists, {}};
    if (oneOf(unsupported))
        return {TMoveResult::Unsupported, {}};
    return Failure(from, to, error);
}

bool IsFolderAt(int folder, const char* name)
{
    // Links are not followed, so a link to a folder counts as no folder and EmptyFolder unlinks it
    // without descending into its target.
    struct stat status {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

// The names in the folder held open, read through a descriptor of its own.
std::vector<QByteArray> NamesIn(int folder, int& error)
{
    std::vector<QByteArray> names;
    // closedir closes the descriptor it was given, so the listing gets a duplicate and the
    // caller's stays open. A duplicate shares its read position with the original, hence the
    // rewind before reading.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        // Saved before close, which may change errno. The caller tells a failed listing from an
        // empty folder by this number.
        error = errno;
        if (copy >= 0)
            ::close(copy);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

// Removes everything inside the folder, links as links; the first error number, or 0.
int EmptyFolder(int folder)
{
    int error = 0;
    // The names are collected before the first removal, so deleting entries can't disturb the
    // listing. If the listing fails, the loop has nothing to do and its error is returned.
    for (const QByteArray& name : NamesIn(folder, error)) {
        if (IsFolderAt(folder, name.constData())) {
            const TFolderHandle inner = TFolderHandle::OpenAt(folder, name);
            const int innerError = inner.IsOpen() ? EmptyFolder(inner.Fd()) : inner.Error();
            // The first error wins because it is the cause: if a file inside fails with EACCES,
            // removing its folder then fails with ENOTEMPTY, and EACCES is still reported. ENOENT
            // doesn't count, as the name is already gone.
            error = error ? error : innerError;
            if (::unlinkat(folder, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                error = error ? error : errno;
        } else if (::unlinkat(folder, name.constData(), 0) != 0 && errno != ENOENT) {
            error = error ? error : errno;
        }
    }
    return error;
}

} // namespace

QString CreateFolderPath(const QString& path, QStringList& made)
{
    const QString clean = QDir::cleanPath(path);
    struct stat status {};
    if (::stat(PathBytes(clean).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    // Parents come first. With only /a present, /a/b/c recurses up to /a, then makes /a/b and
    // /a/b/c and appends them in that order. After a failure, made still lists the folders created
    // before it.
    const QString parent = QDir::cleanPath(clean + QStringLiteral("/.."));
    if (parent != clean)
        if (QString error = CreateFolderPath(parent, made); !error.isEmpty())
            return error;
    if (::mkdir(PathBytes(clean).constData(), 0777) != 0)
        return CreateError(clean, errno);
    made.append(clean);
    return {};
}

QString CreateFolderAt(const TPlaceAt& place, bool forOwner, TFolderHandle& made)
{
    if (::mkdirat(place.Folder, place.Name.constData(), forOwner ? 0700 : 0777) != 0)
        return CreateError(place.Path, errno);
    made = TFolderHandle::OpenAt(place.Folder, place.Name);
    if (!made.IsOpen())
        return CreateError(place.Path, made.Error());
    return {};
}

QString RemoveFolderTree(const TPlaceAt& place, const TFolderHandle& folder)
{
    // Emptying goes through the open handle, so it reaches the right folder even if its name now
    // leads elsewhere; only the last step depends on the name.
    if (const int error = EmptyFolder(folder.Fd()))
        return RemoveError(place.Path, error);
    // Another folder swapped in meanwhile stays.
    if (FileIdAt(place.Folder, place.Name) != folder.Id())
        return {};
    if (::unlinkat(place.Folder, place.Name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        return RemoveError(place.Path, errno);
    return {};
}

TMoveOutcome MoveWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to)
{
    // Only Unsupported moves on to the next way, which is sound because nothing has moved by then.
    // TargetExists and Failed end the search at once.
    for (const auto way : {RenameWithoutReplacing, LinkWithoutReplacing}) {
        const TMoveOutcome outcome = way(from, to);
        if (outcome.Result != TMoveResult::Unsupported)
            return outcome;
    }
    return PlaceholderWithoutReplacing(from, to);
}

TMoveOutcome RenameWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(from.Folder, from.Name.constData(), to.Folder, to.Name.constData(), RENAME_NOREPLACE) == 0)
        return {};
    return FailedMove(from, to, errno, {EEXIST}, {EINVAL, ENOSYS, EOPNOTSUPP});
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    return {TMoveResult::Unsupported, {}};
#endif
}

TMoveOutcome LinkWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to)
{
    // linkat refuses an existing target by itself, so no separate check is needed that another
    // process could slip past.
    if (::linkat(from.Folder, from.Name.constData(), to.Folder, to.Name.constData(), 0) != 0)
        return FailedMove(from, to, errno, {EEXIST}, {EPERM, EMLINK, ENOSYS, EOPNOTSUPP});
    // The file is in place; a name left behind goes with the private folder.
    ::unlinkat(from.Folder, from.Name.constData(), 0);
    return {};
}

TMoveOutcome PlaceholderWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to)
{
    // O_EXCL makes creation fail with EEXIST when anything has the name, even a dangling link, so
    // success reserves it. The empty list of unsupported errors turns other failures into Failed,
    // as no further way follows.
    const int placeholder = ::openat(to.Folder, to.Name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (placeholder < 0)
        return FailedMove(from, to, errno, {EEXIST}, {});
    ::close(placeholder);
    if (::renameat(from.Folder, from.Name.constData(), to.Folder, to.Name.constData()) != 0) {
        // Kept before the placeholder is unlinked, since that call may overwrite errno.
        const int error = errno;
        ::unlinkat(to.Folder, to.Name.constData(), 0);
        return Failure(from, to, error);
    }
    return {};
}

TMoveOutcome ExchangeFiles(const TPlaceAt& from, const TPlaceAt& to)
{
#ifdef RENAME_EXCHANGE
    if (::renameat2(from.Folder, from.Name.constData(), to.Folder, to.Name.constData(), RENAME_EXCHANGE) == 0)
        return {};
    // An exchange needs something at the target, so no error here means TargetExists; a missing
    // name gives ENOENT and comes out as Failed.
    return FailedMove(from, to, errno, {}, {EINVAL, ENOSYS, EOPNOTSUPP});
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    return {TMoveResult::Unsupported, {}};
#endif
}

QString MoveReplacing(const TPlaceAt& from, const TPlaceAt& to)
{
    if (::renameat(from.Folder, from.Name.constData(), to.Folder, to.Name.constData()) != 0)
        return MoveError(from, to, errno);
    return {};
}
