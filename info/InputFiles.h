#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The files that a list of input paths names: what the information command, the
// extraction command and the wizard's drops all open.

// True for the four Matroska extensions, .mkv .mka .mks .webm, in any case.
bool IsMatroskaFileName(const QString& path);

struct TUnreadableFolder
{
    QString Path;   // as it was reached: the given folder joined with the names below it
    QString Reason; // the system's words: "Permission denied"
};

struct TInputFiles
{
    QStringList Files;
    std::vector<TUnreadableFolder> UnreadableFolders; // skipped, in the order met
};

// Every path that is not a folder stays as given, whatever its extension (one that
// does not exist too: opening it reports it). A folder (or a link to one) is searched
// recursively for regular files with a Matroska extension, links followed; within a
// folder, names in natural order (case folded, digit runs by value: "Part 2" before
// "Part 10"), ties by code units. The found paths are the given folder joined with
// the names below it. A file reached twice, by any path or link, is kept at its first
// place; a folder reached twice (a link loop) is searched once; a link into /proc,
// /sys or /dev is not followed. Folders that cannot be listed are skipped and named in
// UnreadableFolders.
TInputFiles ExpandInputs(const QStringList& paths);

// The order of names within a folder, as ExpandInputs uses it.
bool NameBefore(const QString& a, const QString& b);
