#pragma once

#include "Plan.h"
#include "WizardSettings.h"

#include <QString>

struct TTrackInfo;

// What Next on page 2 plans a run from: the settings, page 1's output folder, the
// queue's files and page 2's ticks.
struct TWizardRequest
{
    TWizardSettings Settings; // the tool in their MKVToolNix folder, the tracks' names
    QString OutputFolder;     // as page 1 holds it; empty: each input's own folder
    TInfoRefs Files;
    TSelection Selection;
};

// Why the settings' names of the tracks cannot be used, in the words of the pattern
// check: "The pattern of the tracks' names cannot be used: unknown placeholder ...",
// or for a preset the settings file names but the program does not know: "The
// preset of the tracks' names is unknown: "x".". Empty when they can; a blank pattern
// is the default, and a preset's names are used in place of the pattern.
QString TrackPatternRefusal(const TWizardSettings& settings);

// The names of a run's outputs: the tracks by the settings' preset, else by their
// pattern (the default when it is blank; neither is checked here); the chapters "Chapters.xml" or "Chapters.txt" and
// the tags "Tags.xml", with the input's name in front ("movie_Chapters.xml") when
// several inputs write into one folder; the cue sheet, timestamps and cues as the
// engine names them.
TOutputNames WizardOutputNames(const TWizardSettings& settings, bool sharedFolder);

// The plan of the request's files, named as above.
TPlan MakeWizardPlan(const TWizardRequest& request);

// What the track's output is named under the settings, relative to the output folder:
// the settings window's example.
QString TrackNameExample(const TWizardSettings& settings, const QString& inputPath, const QString& title,
                         const TTrackInfo& track);
