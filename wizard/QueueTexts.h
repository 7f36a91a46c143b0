#pragma once

#include "Selection.h"

#include <QString>

#include <memory>
#include <vector>

class TInputQueue;
struct TMatroskaInfo;

// What page 1 and page 2 say of the queue of input files.

// The information tree's caption: "Information", "Information (12 of 2000 files
// read)" while files are read, "Information (12 files)" once they are, "Information
// (10 files read, 2 not read)" when some could not be.
QString QueueCaption(const TInputQueue& queue);

// Page 2's line while files are still read: "Reading 1236 of 2000 files...", or
// "Searching for files..." while folders are searched; empty once every file is read.
QString ReadingText(const TInputQueue& queue);

// The notice under the tree for files that could not be read, each named with why
// (OutcomeWords): "2 files cannot be read: notes.mkv (not a Matroska file),
// missing.mkv (No such file or directory)", the first few only, then "and 5 more";
// then, on a line of its own, the files read that are damaged, each named with what
// is: "1 file is damaged: a.mkv (track 1 lacks TrackType, CodecID)". The details name
// every file, one a line. Both empty when every file was read whole.
struct TNotReadNotice
{
    QString Text;
    QString Details;
};
TNotReadNotice NotReadNotice(const std::vector<std::shared_ptr<const TMatroskaInfo>>& notRead,
                             const std::vector<std::shared_ptr<const TMatroskaInfo>>& read = {});

// What a run is planned for: every file of the queue handed on, read or not, in queue
// order, so that its summary counts them all and names those not read.
TInfoRefs RunFiles(const TInputQueue& queue);
