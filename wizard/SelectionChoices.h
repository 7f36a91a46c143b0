#pragma once

#include "Selection.h"

#include <QString>

#include <vector>

struct TMatroskaInfo;

// What a user can tick for many files at once: one choice per kind of stream that
// any of the files holds, so that one tick applies to every file.
struct TSelectionChoice
{
    TSelection Part; // what ticking it adds to the selection
    QString Text;    // "Audio: Japanese (jpn) — 12 of 12 files"
    QString ToolTip; // a stream's every detail; empty for the others
    int Files = 0;   // how many of the files it selects something in
};

// The choices for the files, in this order: video; audio, then subtitles, one choice
// per language and set content flag (forced, hearing impaired, visual impaired, text
// descriptions, commentary), in the order they first appear, and split by track
// name where the name tells tracks of one file apart ("Full", "Honorifics": one
// choice per name found in any file, in any case); attachments as fonts,
// images and other files; chapters; tags. A track's language is its BCP 47 tag when
// the tag names more than the language ("pt-BR"), else the language's ISO 639-2
// code. A choice's count is that of the files in which its rule selects something.
std::vector<TSelectionChoice> SelectionChoices(const std::vector<TMatroskaInfo>& files);
std::vector<TSelectionChoice> SelectionChoices(const TInfoRefs& files);

// What follows a choice's text when it is offered for several files: in how many of
// them it selects something, " — 12 of 15 files".
QString ChoiceCountText(int files, int total);

// The rows of page 2's check list. For one file: one per track, attachment and chapter
// edition, each named as StreamTexts.h names it, with its details as tooltip; then tags and the cue sheet when the file
// has them (a cue sheet needs chapters and tags), the timestamps of the ticked tracks
// when it has tracks, and their cues when a track has cue points. For several
// files: their SelectionChoices, then the cue sheet, timestamps and cues in the same
// way, for any of the files.
std::vector<TSelectionChoice> StreamListChoices(const TInfoRefs& files);

// The selection that the ticked choices make together, the chapters in the format
// given: every rule of every choice, every flag any of them sets.
TSelection CombineChoices(const std::vector<TSelectionChoice>& ticked, TChapterFormat chapterFormat);

// Page 2's comment for the number of files read: "... from your input file..." for
// one, "... from your 12 input files..." for more.
QString StreamListComment(int files);
