#pragma once

#include "Plan.h"
#include "RunReport.h"

#include <QString>

#include <vector>

// Puts the files the tool wrote into an input's private folder in their places, each
// file of an output reported on its own. An output may replace a file only when the
// plan says so (the overwrite policy); otherwise a file that appeared at its path
// during the run is kept, and the output takes the next free numbered name (free for
// all its files) under the rename policy or is not written. The files beside an
// output's main file follow its name, and are left out when it is.
struct TPlacement
{
    std::vector<TWrittenFile> Written;
    std::vector<TUnwrittenOutput> NotWritten;
    bool AnyMoveFailed = false; // an output the tool wrote could not be moved
};

TPlacement PlaceOutputs(const TInputPlan& input, TConflictPolicy policy);

// The path with " (n)" before its extension; a " (k)" already there is replaced:
// "a/movie_Track2 (2).ac3", 3 gives "a/movie_Track2 (3).ac3".
QString NumberedPath(const QString& path, int number);
