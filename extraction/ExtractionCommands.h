#pragma once

#include "Command.h"
#include "StreamItem.h"

#include <QString>

#include <vector>

// What the three mkvextract commands are built from, read afresh for every build.
struct TExtractionInput
{
    QString ToolFolder;   // the MKVToolNix folder of the settings
    QString InputPath;
    QString OutputFolder;
    TStreamItems Items;   // in list order
    bool Ogm = true;      // simple chapter text; XML otherwise
};

// The mkvextract program in the MKVToolNix folder.
QString MkvextractPath(const QString& toolFolder);

// "<input name without its last extension>_Track<n>.<extension>".
QString TrackOutputName(const QString& inputPath, int position, const QString& extension);

// "tracks": every ticked track as "<n-1>:<output>" (mkvextract counts tracks from 0,
// the name keeps the list position n). Empty when no track is ticked.
TCommand BuildTrackCommand(const TExtractionInput& input);

// "attachments": every ticked attachment as "<a>:<output>". Empty when no attachment
// is ticked.
TCommand BuildAttachCommand(const TExtractionInput& input);

// "chapters", with "-s" for the simple text format.
TCommand BuildChapterCommand(const TExtractionInput& input);

// The commands the main runner runs one after another: the tracks command, then the
// attachments command, each only when it has something to do.
std::vector<TCommand> MainCommands(const TExtractionInput& input);

int PlannedRuns(const TExtractionInput& input);

// "Chapters.txt" or "Chapters.xml" in the output folder.
QString ChapterFilePath(const TExtractionInput& input);
