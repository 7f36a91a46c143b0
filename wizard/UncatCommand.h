#pragma once

#include "Command.h"

#include <QString>

// Where the uncat program is looked for, in this order: the settings' MKVToolNix
// folder, the program's folder, then the PATH.
struct TUncatSearch
{
    QString ToolFolder;    // the settings' MKVToolNix folder; may be empty
    QString ProgramFolder; // the wizard's own folder
};

// The first uncat program found (a file, not a folder); empty when there is none.
QString FindUncatTool(const TUncatSearch& search);

// The message when none is found: "The Uncat tool (uncat) cannot be found in
// <MKVToolNix folder>, <program folder> or on the PATH. ...".
QString MissingUncatText(const TUncatSearch& search);

// "<tool>" "<input>".
TCommand BuildUncatCommand(const QString& tool, const QString& inputPath);
