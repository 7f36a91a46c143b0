#pragma once

#include "Plan.h"
#include "RunReport.h"

#include <QString>

#include <vector>

class TFolderHandle;
class TRunFolders;

// Puts the files the tool wrote into an input's private folder in their places:
// every one of them, or, when one cannot be placed, none. An output may replace a
// file only when the plan says so (the overwrite policy), and never a folder or an
// input of the run; otherwise a file that appeared at its path during the run is
// kept, and the output takes the next free numbered name under the rename policy or
// is not written (a numbered name free for all its files). The files beside an
// output's main file follow the name it landed at, and are left out when it is. Only
// regular files are placed. An output is not placed but unchanged where the first of
// the paths it met in its way (InTheWay) holds its very bytes, in every one of its
// files: the file there is left as it is.
struct TPlacement
{
    std::vector<TWrittenFile> Written;
    std::vector<TUnwrittenOutput> NotWritten;
    std::vector<TUnwrittenOutput> Unchanged; // a file each, at the path that holds it
    // An output that could not be placed, and why; then the files placed before it
    // were taken back into the private folder, and Written and Unchanged are empty.
    QString Failure;
};

// The input's folders are held in folders; the private folder is open as privateFolder.
TPlacement PlaceOutputs(const TInputPlan& input, TConflictPolicy policy, const TRunFolders& folders,
                        const TFolderHandle& privateFolder);

// Whether a regular file stands in the private folder for every file of every output.
bool EveryOutputWritten(const TInputPlan& input, const TFolderHandle& privateFolder);

// The path with " (n)" before its extension; a " (k)" already there is replaced:
// "a/movie_Track2 (2).ac3", 3 gives "a/movie_Track2 (3).ac3".
QString NumberedPath(const QString& path, int number);
