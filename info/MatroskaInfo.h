#pragma once

#include "InfoNode.h"

#include <QString>
#include <QStringList>

class TCodecNames;

enum class TInfoOutcome
{
    Read,      // Parse returned true: the whole tree
    Refused,   // Parse returned false: root and "Size" only
    ReadFailed // Parse raised an error (swallowed): root and "Size" only
};

// What one information pass over a file gives: the tree, the stream-list items in
// their three runs, and whether the chapter-format controls are to be enabled.
struct TMatroskaInfo
{
    TInfoNode Root;
    QStringList StreamItems;
    bool HasEditions = false; // meaningful only when Outcome is Read
    TInfoOutcome Outcome = TInfoOutcome::Refused;
};

// The information pass. Raises TReadError "Can't open file %s" when the file cannot
// be opened; every other outcome is in the result. The readers are released on
// every path.
TMatroskaInfo ReadMatroskaInfo(const QString& path, const TCodecNames& codecNames);
