/*
 * Finds the uncat tool in the program folder and builds its command, which takes the input path as
 * its one argument.
 */
#include "UncatCommand.h"

#include "ExtractionCommands.h"
#include "PathText.h"

#include <QFileInfo>

QString UncatToolPath(const QString& programFolder)
{
#ifdef Q_OS_WIN
    return JoinPath(programFolder, QStringLiteral("uncat.exe"));
#else
    return JoinPath(programFolder, QStringLiteral("uncat"));
#endif
}

bool UncatToolExists(const QString& programFolder)
{
    // isFile() refuses a folder that happens to have the tool's name.
    return QFileInfo(UncatToolPath(programFolder)).isFile();
}

TCommand BuildUncatCommand(const QString& programFolder, const QString& inputPath)
{
    TCommand command(UncatToolPath(programFolder));
    command.AddPath(InputArgument(inputPath));
    return command;
}
