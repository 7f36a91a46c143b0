#pragma once

#include "InfoNode.h"
#include "InfoOutcome.h"
#include "ReadLimits.h"
#include "StreamEntries.h"

#include <QString>

#include <vector>

class TCodecNames;

// What one information pass over a file gives: the tree, and the typed record of the
// same file (its segment information, streams, chapters and tags, and the rows of
// the stream list).
struct TMatroskaInfo
{
    QString Path;
    std::int64_t Size = -1;
    TInfoOutcome Outcome = TInfoOutcome::NotOpened;
    QString Error;      // what went wrong, in the reader's or the system's words (TInfoOutcome)
    QString ErrorShown; // the same in the user's language
    TInfoNode Root;

    double Duration = 0.0; // milliseconds
    QString Title;
    QString MuxingApp;
    QString WritingApp;
    std::int64_t DateUtc = 0; // nanoseconds since 2001-01-01; 0 when the file gives none

    std::vector<TTrackInfo> Tracks;
    std::vector<TAttachmentInfo> Attachments;
    std::vector<TEditionInfo> Editions;
    std::vector<TTagInfo> Tags;
    // The records the reader passed over at its limits, which the lists above lack;
    // none when it kept everything.
    TLeftOutRecords LeftOut;
    // The stream list in its order: the tracks, the attachments, one row per edition.
    std::vector<TStreamRow> StreamRows;

    bool HasEditions() const { return !Editions.empty(); }
    // mkvextract makes a cue sheet from the chapters and the tags together.
    bool HasCuesheet() const { return HasEditions() && !Tags.empty(); }
};

// Whether a pass makes the tree and the stream list's rows beside the typed record;
// what works from the record alone (the JSON form, a plan for many files) skips them.
enum class TInfoTree
{
    Made,
    Skipped, // Root holds the file name alone; StreamRows stays empty
};

// The information pass: every outcome is in the result, a file that could not be
// opened too (its Size is -1, its tree the root alone). The readers are released on
// every path.
TMatroskaInfo ReadMatroskaInfo(const QString& path, const TCodecNames& codecNames, TInfoTree tree = TInfoTree::Made);
