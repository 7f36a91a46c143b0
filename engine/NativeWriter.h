#pragma once

#include "FilePlacement.h"
#include "Plan.h"

#include <QString>

#include <atomic>

// Our own writers: an output read straight from the input file and written to a new
// file in the input's private folder, byte-equal to what mkvextract writes for it.
// They run on a worker thread and touch nothing but the input and their own file.

enum class TNativeOutcome
{
    Written,
    GiveWay, // the file holds what this writer does not handle, or is damaged there: mkvextract may still write it
    Failed,  // the output could not be written (the system's reason)
    Stopped, // stop was set; the partial file is left for the caller to throw away
};

struct TNativeResult
{
    TNativeOutcome Outcome = TNativeOutcome::Written;
    QString Reason; // GiveWay and Failed: why

    bool operator==(const TNativeResult& other) const = default;
};

// Writes the output (an attachment or a track with a native format) to target, a
// name in a folder held open, which must not exist yet. stop is read between pieces
// of work.
TNativeResult WriteNativeOutput(const QString& inputPath, const TPlannedOutput& output, const TPlaceAt& target,
                                const std::atomic<bool>& stop);
