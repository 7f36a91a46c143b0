/*
 * Joins a folder and the platform's file name for mkvextract.
 */
#include "ToolPath.h"

#include "PathText.h"

QString MkvextractPath(const QString& folder)
{
    return JoinPath(folder, ExecutableFileName(MkvextractName));
}
