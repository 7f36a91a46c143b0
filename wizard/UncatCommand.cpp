#include "UncatCommand.h"

#include "PathText.h"
#include "Plan.h"

#include <QFileInfo>

QString UncatToolPath(const QString& programFolder)
{
    return JoinPath(programFolder, ExecutableFileName(QStringLiteral("uncat")));
}

bool UncatToolExists(const QString& programFolder)
{
    return QFileInfo(UncatToolPath(programFolder)).isFile();
}

TCommand BuildUncatCommand(const QString& programFolder, const QString& inputPath)
{
    TCommand command(UncatToolPath(programFolder));
    command.AddPath(InputArgument(inputPath));
    return command;
}
