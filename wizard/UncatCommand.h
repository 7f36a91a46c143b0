#pragma once

#include "Command.h"

#include <QString>

// The uncat tool beside the program.
QString UncatToolPath(const QString& programFolder);

// True when a file (not a folder) stands at the tool's path.
bool UncatToolExists(const QString& programFolder);

// "<tool>" "<input>".
TCommand BuildUncatCommand(const QString& programFolder, const QString& inputPath);
