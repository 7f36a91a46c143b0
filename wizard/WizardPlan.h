#pragma once

#include "Plan.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TTrackInfo;

// What Next on page 2 plans a run from: the settings, page 1's output folder, the
// queue's files and page 2's ticks.
struct TWizardRequest
{
    QString ToolFolder;       // the MKVToolNix folder of the settings
    QString OutputFolder;     // as page 1 holds it; empty: each input's own folder
    QString TrackNamePattern; // as the settings hold it; empty: the default
    TInfoRefs Files;
    TSelection Selection;
};

// The track names when the settings give none: "movie_Track2.ac3".
inline const QString DefaultTrackNamePattern = QStringLiteral("{file}_Track{number}.{ext}");

// mkvextract in the MKVToolNix folder.
QString MkvextractPath(const QString& toolFolder);

// The names of a run's outputs: the tracks by the pattern (the default when it is
// blank); the chapters "Chapters.xml" or "Chapters.txt" and the tags "Tags.xml", with
// the input's name in front ("movie_Chapters.xml") when several inputs write into one
// folder; the cue sheet, timestamps and cues as the engine names them.
TOutputNames WizardOutputNames(const QString& trackPattern, bool sharedFolder);

// The plan of the request's files, named as above.
TPlan MakeWizardPlan(const TWizardRequest& request);

// One line per conflict for the dialog that asks what to do with them:
// "/out/movie_Track2.ac3 exists already".
QStringList ConflictTexts(const std::vector<TConflict>& conflicts);

// What the track's output is named under the pattern, relative to the output folder:
// the settings window's example.
QString TrackNameExample(const QString& pattern, const QString& inputPath, const TTrackInfo& track);
