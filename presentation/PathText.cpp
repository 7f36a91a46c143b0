#include "PathText.h"

#include <QDir>

namespace
{

bool IsSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

qsizetype LastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i]))
            return i;
    return -1;
}

} // namespace

QString FileNamePart(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString FolderPart(const QString& path)
{
    return path.left(LastSeparator(path) + 1);
}

QString ExtensionPart(const QString& path)
{
    return path.mid(WithoutExtension(path).size());
}

QString WithoutExtension(const QString& path)
{
    const qsizetype nameStart = LastSeparator(path) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= nameStart ? path.left(dot) : path;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (IsSeparator(folder.back()) && folder.back() != u':')
        return folder + name;
    return folder + QDir::separator() + name;
}

QString ExecutableFileName(const QString& toolName)
{
#ifdef Q_OS_WIN
    return toolName + QStringLiteral(".exe");
#else
    return toolName;
#endif
}

QString FolderWithSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (native.isEmpty() || native.endsWith(QDir::separator()))
        return native;
    return native + QDir::separator();
}
