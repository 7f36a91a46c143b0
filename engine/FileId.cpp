#include "FileId.h"

#include <QFile>

#include <sys/stat.h>

std::optional<TFileId> FileIdOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return TFileId{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}
