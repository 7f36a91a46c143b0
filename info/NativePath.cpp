/*
 * Converts paths both ways: through wide strings on Windows, elsewhere through the bytes of
 * PathText, whose two functions must stay inverses.
 */
#include "NativePath.h"

#include "PathText.h"

std::filesystem::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(PathBytes(path).toStdString());
#endif
}

QString NativePathText(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return PathFromBytes(path.native());
#endif
}
