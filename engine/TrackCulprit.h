#pragma once

#include "Plan.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// When mkvextract fails an input's call because of one track, the other outputs of
// the input are still written: the call runs again without that track. Its errors
// may name it ("Track 0 with the CodecID ..."); when they do not and the call wrote
// nothing, the tracks are halved until the one that fails is found.

// The tracks of a call to find the culprit among, by mkvextract ID, in plan order.
std::vector<int> CallTrackIds(const std::vector<TPlannedOutput>& outputs);

// The ID of the first track of `ids` that one of the errors names.
std::optional<int> NamedTrack(const QStringList& errors, const std::vector<int>& ids);

// Why the track's outputs are not written, in the tool's words with its ID turned into
// the number the tree shows: "Track 1 (mkvextract ID 0) with the CodecID ... cannot
// be extracted."; for words that do not name it, "track 1 (mkvextract ID 0): " and
// the words (or, without words, the end of the call).
QString CulpritReason(const QStringList& errors, int id, const std::vector<TPlannedOutput>& outputs,
                      const QString& callEnd);

// Which calls find the tracks that fail, one by one. A call gives the tracks of a
// set and, until a call succeeds, the outputs that are no tracks.
class TCulpritSearch
{
public:
    // others: whether the call has outputs that are no tracks.
    TCulpritSearch(std::vector<int> ids, bool others);

    struct TCall
    {
        std::vector<int> Tracks;
        bool Others = true; // the outputs that are no tracks go with it
    };
    const TCall& Current() const { return Call; }

    // The current call succeeded.
    void Succeeded();
    // The current call failed because of this track.
    void FailedOn(int id);
    // The current call failed before writing anything, naming no track; false when no
    // track can be blamed (the input fails): a lone track is blamed only once some call
    // of the input has succeeded, as a file that fails every call fails as a whole.
    bool FailedUnnamed();
    // No call is left to run.
    bool Done() const { return Finished; }
    // The tracks found to fail, in the order found.
    const std::vector<int>& Culprits() const { return Found; }

private:
    void NextCall();

    TCall Call;
    bool Finished = false;
    std::vector<std::vector<int>> Pending; // sets still to run, the last first
    bool OthersWritten = false;
    // A lone track that failed beside the other outputs: the culprit when these
    // succeed alone.
    std::optional<int> Suspect;
    std::vector<int> Found;
    std::vector<int> Unproven; // lone tracks that failed before any call succeeded
    bool AnySucceeded = false;
};
