#pragma once

#include "FolderHandle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// How the run puts the tool's files in place. The tool writes into a private folder
// inside the output folder; a finished file is then moved within that file system,
// never over a file that appeared in the meantime unless replacing was chosen. Every
// name is made, moved and removed relative to a folder held open, so that a folder
// swapped for a link meanwhile leads nowhere. Every error names its path and carries
// the system's reason.

// A name inside a folder held open, and the path it is shown as.
struct TPlaceAt
{
    int Folder = -1;
    QByteArray Name;
    QString Path;
};

// Makes a folder and the missing folders above it by its path (a folder a person
// named); the paths of those it made are appended to made, outermost first. Empty
// on success, else the error.
QString CreateFolderPath(const QString& path, QStringList& made);

// Makes the folder at the place, open to its owner only when forOwner, and opens it.
// A name where anything stands already is refused. Empty on success, else the error.
QString CreateFolderAt(const TPlaceAt& place, bool forOwner, TFolderHandle& made);

// Empties the folder held open and removes its name from the place, where that name
// still leads to it; never follows a link out of it. Empty on success, else the error.
QString RemoveFolderTree(const TPlaceAt& place, const TFolderHandle& folder);

enum class TMoveResult
{
    Moved,
    TargetExists, // something stands at the target; nothing was moved
    Unsupported,  // the file system does not offer this way of moving; nothing was moved
    Failed,
};

struct TMoveOutcome
{
    TMoveResult Result = TMoveResult::Moved;
    QString Error; // Failed: the error

    bool operator==(const TMoveOutcome& other) const = default;
};

// Moves a file where nothing stands, in the first way the file system offers:
TMoveOutcome MoveWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to);
// renameat2 with RENAME_NOREPLACE (Linux);
TMoveOutcome RenameWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to);
// a second link, then the first removed (file systems without that flag);
TMoveOutcome LinkWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to);
// an empty file made exclusively at the target, then renamed over (file systems
// without links, such as FAT and some FUSE ones). Never Unsupported.
TMoveOutcome PlaceholderWithoutReplacing(const TPlaceAt& from, const TPlaceAt& to);

// Swaps what stands at the two places, both of which must exist (renameat2 with
// RENAME_EXCHANGE), so that a replacing move can be taken back. TargetExists never.
TMoveOutcome ExchangeFiles(const TPlaceAt& from, const TPlaceAt& to);

// Moves a file, replacing a file at the target. Empty on success, else the error.
QString MoveReplacing(const TPlaceAt& from, const TPlaceAt& to);
