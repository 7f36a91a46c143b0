/*
 * Asks stat, which follows links, for a path's device and inode, and gives nothing when that
 * fails.
 */
#include "FileId.h"

#include "PathText.h"

#include <sys/stat.h>

std::optional<TFileId> FileIdOf(const QString& path)
{
    struct stat status {};
    if (::stat(PathBytes(path).constData(), &status) != 0)
        return std::nullopt;
    return TFileId{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}
