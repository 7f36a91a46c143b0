#pragma once

#include <QString>
#include <QStringList>

// How the run puts the tool's files in place. The tool writes into a private folder
// inside the output folder; a finished file is then moved within that file system,
// never over a file that appeared in the meantime unless replacing was chosen.
// Every error names its path and carries the system's reason.

// Makes an input's private folder, open to its owner only. A path where anything
// stands already is refused. Empty on success, else the error.
QString CreatePrivateFolder(const QString& path);

// Makes a folder and the missing folders above it; the paths of those it made are
// appended to made, outermost first. Empty on success, else the error.
QString CreateFolderPath(const QString& path, QStringList& made);

// Removes these folders, innermost first, where they are still empty.
void RemoveEmptyFolders(const QStringList& folders);

// Removes a folder and everything in it, never following a link out of it. Nothing
// standing at the path is no error. Empty on success, else the error.
QString RemoveFolderTree(const QString& path);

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
TMoveOutcome MoveWithoutReplacing(const QString& from, const QString& to);
// renameat2 with RENAME_NOREPLACE (Linux);
TMoveOutcome RenameWithoutReplacing(const QString& from, const QString& to);
// a second link, then the first removed (file systems without that flag);
TMoveOutcome LinkWithoutReplacing(const QString& from, const QString& to);
// an empty file made exclusively at the target, then renamed over (file systems
// without links, such as FAT and some FUSE ones). Never Unsupported.
TMoveOutcome PlaceholderWithoutReplacing(const QString& from, const QString& to);

// Moves a file, replacing a file at the target. Empty on success, else the error.
QString MoveReplacing(const QString& from, const QString& to);
