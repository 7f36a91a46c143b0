#pragma once

#include "FilePlacement.h"
#include "Plan.h"
#include "TrackFrames.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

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

// The native writers of one input: each output goes to its writer in the writer table
// (WriterTable.h). The file's head and Cues are read once, and the tracks of the
// outputs it will be asked for in one pass over the file.
class TNativeInput
{
public:
    TNativeInput(QString inputPath, const std::vector<TPlannedOutput>& outputs);
    ~TNativeInput();
    TNativeInput(const TNativeInput&) = delete;
    TNativeInput& operator=(const TNativeInput&) = delete;

    // Writes the output to target, a name in a folder held open, which must not exist
    // yet; gives way on an output no writer of ours writes. stop is read between
    // pieces of work.
    TNativeResult Write(const TPlannedOutput& output, const TPlaceAt& target, const std::atomic<bool>& stop);

    // For the writers: the input, and the frames of a track, each track's once. The
    // first call reads every track of the outputs in one pass.
    const QString& Path() const { return InputPath; }
    TTrackFrames TakeFrames(std::uint32_t trackNumber, const std::atomic<bool>& stop);

private:
    QString InputPath;
    std::vector<std::uint32_t> FrameTracks;      // those the outputs name, once each
    std::unique_ptr<TFramesSource> Frames;       // opened at the first call for frames
    std::map<std::uint32_t, TTrackFrames> Read;  // the tracks read then, until taken
};

// One output alone.
TNativeResult WriteNativeOutput(const QString& inputPath, const TPlannedOutput& output, const TPlaceAt& target,
                                const std::atomic<bool>& stop);
