#include "FilePlacement.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString CreateError(const QString& path, int error)
{
    return QStringLiteral("Can't create folder \"%1\" (%2).").arg(QDir::toNativeSeparators(path), Reason(error));
}

QString MoveError(const QString& from, const QString& to, int error)
{
    return QStringLiteral("Can't move \"%1\" to \"%2\" (%3).")
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), Reason(error));
}

TMoveOutcome Failure(const QString& from, const QString& to, int error)
{
    return {TMoveResult::Failed, MoveError(from, to, error)};
}

} // namespace

QString CreatePrivateFolder(const QString& path)
{
    if (::mkdir(Native(path).constData(), 0700) != 0)
        return CreateError(path, errno);
    return {};
}

QString CreateFolderPath(const QString& path, QStringList& made)
{
    const QString clean = QDir::cleanPath(path);
    struct stat status {};
    if (::stat(Native(clean).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    const QString parent = QDir::cleanPath(clean + QStringLiteral("/.."));
    if (parent != clean)
        if (QString error = CreateFolderPath(parent, made); !error.isEmpty())
            return error;
    if (::mkdir(Native(clean).constData(), 0777) != 0)
        return CreateError(clean, errno);
    made.append(clean);
    return {};
}

void RemoveEmptyFolders(const QStringList& folders)
{
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
        ::rmdir(Native(*folder).constData());
}

QString RemoveFolderTree(const QString& path)
{
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(Native(path).toStdString()), error);
    if (!error)
        return {};
    return QStringLiteral("Can't remove folder \"%1\" (%2).")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.message().c_str()));
}

TMoveOutcome MoveWithoutReplacing(const QString& from, const QString& to)
{
    for (const auto way : {RenameWithoutReplacing, LinkWithoutReplacing}) {
        const TMoveOutcome outcome = way(from, to);
        if (outcome.Result != TMoveResult::Unsupported)
            return outcome;
    }
    return PlaceholderWithoutReplacing(from, to);
}

TMoveOutcome RenameWithoutReplacing(const QString& from, const QString& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, Native(from).constData(), AT_FDCWD, Native(to).constData(), RENAME_NOREPLACE) == 0)
        return {};
    switch (errno) {
    case EEXIST:
        return {TMoveResult::TargetExists, {}};
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return {TMoveResult::Unsupported, {}};
    default:
        return Failure(from, to, errno);
    }
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    return {TMoveResult::Unsupported, {}};
#endif
}

TMoveOutcome LinkWithoutReplacing(const QString& from, const QString& to)
{
    if (::link(Native(from).constData(), Native(to).constData()) != 0) {
        switch (errno) {
        case EEXIST:
            return {TMoveResult::TargetExists, {}};
        case EPERM:
        case EMLINK:
        case ENOSYS:
        case EOPNOTSUPP:
            return {TMoveResult::Unsupported, {}};
        default:
            return Failure(from, to, errno);
        }
    }
    // The file is in place; a name left behind goes with the private folder.
    ::unlink(Native(from).constData());
    return {};
}

TMoveOutcome PlaceholderWithoutReplacing(const QString& from, const QString& to)
{
    const int placeholder = ::open(Native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0)
        return errno == EEXIST ? TMoveOutcome{TMoveResult::TargetExists, {}} : Failure(from, to, errno);
    ::close(placeholder);
    if (::rename(Native(from).constData(), Native(to).constData()) != 0) {
        const int error = errno;
        ::unlink(Native(to).constData());
        return Failure(from, to, error);
    }
    return {};
}

QString MoveReplacing(const QString& from, const QString& to)
{
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        return MoveError(from, to, errno);
    return {};
}
