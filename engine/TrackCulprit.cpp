/*
 * Finds which tracks make a call fail and words the reason for each. The caller runs the call that
 * Current describes and reports its end through Succeeded, FailedOn or FailedUnnamed, which change
 * Current to the next call, until Done or until FailedUnnamed returns false. NamedTrack reads a
 * track from the errors; without one, the search splits the set and keeps the other halves in
 * Pending.
 */
#include "TrackCulprit.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace
{

// "Track 0", "track 12", "track ID 3" in the tool's English words.
const QRegularExpression& TrackWords()
{
    static const QRegularExpression words(QStringLiteral(R"(\b([Tt]rack(?: ID)?) (\d+)\b)"));
    return words;
}

bool IsTrackOutput(TOutputKind kind)
{
    return kind == TOutputKind::Track || kind == TOutputKind::Timestamps || kind == TOutputKind::Cues;
}

int NumberOf(int id, const std::vector<TPlannedOutput>& outputs)
{
    for (const TPlannedOutput& output : outputs)
        if (IsTrackOutput(output.Kind) && output.Id == id)
            return output.Number;
    // With no output to look the number up in, the ID counted from 1 is taken: ID 0 becomes track
    // 1.
    return id + 1;
}

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// A track planned with its timestamps and cues shares one ID among three outputs and is listed
// once, so that halving splits tracks, not outputs.
std::vector<int> CallTrackIds(const std::vector<TPlannedOutput>& outputs)
{
    std::vector<int> ids;
    for (const TPlannedOutput& output : outputs)
        if (output.Writer == TWriter::Tool && IsTrackOutput(output.Kind) && !Contains(ids, output.Id))
            ids.push_back(output.Id);
    return ids;
}

std::optional<int> NamedTrack(const QStringList& errors, const std::vector<int>& ids)
{
    for (const QString& error : errors)
        for (QRegularExpressionMatchIterator it = TrackWords().globalMatch(error); it.hasNext();) {
            bool isNumber = false;
            // A number too large for int converts to 0, which would blame track 0 if isNumber were
            // not checked.
            const int id = it.next().captured(2).toInt(&isNumber);
            if (isNumber && Contains(ids, id))
                return id;
        }
    return std::nullopt;
}

QString CulpritReason(const QStringList& errors, int id, const std::vector<TPlannedOutput>& outputs,
                      const QString& callEnd)
{
    const int number = NumberOf(id, outputs);
    for (const QString& error : errors)
        for (QRegularExpressionMatchIterator it = TrackWords().globalMatch(error); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(2).toInt() != id)
                continue;
            // Just the first mention of the track is rewritten, in a copy; the rest of the error
            // stays in the tool's words.
            QString words = error;
            return words.replace(match.capturedStart(), match.capturedLength(),
                                 QStringLiteral("%1 %2 (mkvextract ID %3)").arg(match.captured(1)).arg(number).arg(id));
        }
    //: %1 is the track's number, %2 mkvextract's number for it, %3 mkvextract's error.
    return QCoreApplication::translate("TrackCulprit", "track %1 (mkvextract ID %2): %3")
        .arg(number)
        .arg(id)
        .arg(errors.isEmpty() ? callEnd : errors.join(QStringLiteral(" ")));
}

// Without outputs that are no tracks, these count as written from the start, so no later call asks
// for them.
TCulpritSearch::TCulpritSearch(std::vector<int> ids, bool others)
    : OthersWritten(!others)
{
    Call.Tracks = std::move(ids);
    Call.Others = others;
}

void TCulpritSearch::Succeeded()
{
    AnySucceeded = true;
    // One success shows that the input itself can be read, so the lone tracks that failed earlier
    // are now blamed.
    Found.insert(Found.end(), Unproven.begin(), Unproven.end());
    Unproven.clear();
    if (Call.Others)
        OthersWritten = true;
    // A lone track failed beside the others, which succeed alone.
    if (const std::optional<int> suspect = std::exchange(Suspect, std::nullopt))
        Found.push_back(*suspect);
    NextCall();
}

void TCulpritSearch::FailedOn(int id)
{
    Found.push_back(id);
    std::erase(Call.Tracks, id);
    // With its tracks gone, the call still runs for the other outputs if these are unwritten;
    // otherwise the next set is due. Tracks that remain run again without this one.
    if (Call.Tracks.empty() && (!Call.Others || OthersWritten))
        NextCall();
}

bool TCulpritSearch::FailedUnnamed()
{
    if (Suspect || Call.Tracks.empty())
        return false; // the outputs that are no tracks fail on their own
    if (Call.Tracks.size() == 1) {
        if (!Call.Others) {
            (AnySucceeded ? Found : Unproven).push_back(Call.Tracks.front());
            NextCall();
            // False when the last set has failed and no call ever succeeded: the unproven tracks
            // stay out of Found, and the input fails as a whole.
            return AnySucceeded || !Finished;
        }
        // The track, or the others: these alone tell.
        Suspect = Call.Tracks.front();
        Call.Tracks.clear();
        return true;
    }
    // Tracks 0 to 3 split into 0, 1 to run now and 2, 3 pending; if 0, 1 fails too, 0 runs next
    // and 1 waits on top of 2, 3. Two tracks or more leave neither half empty.
    const auto half = Call.Tracks.begin() + static_cast<std::ptrdiff_t>(Call.Tracks.size() / 2);
    Pending.emplace_back(half, Call.Tracks.end());
    Call.Tracks.erase(half, Call.Tracks.end());
    return true;
}

void TCulpritSearch::NextCall()
{
    if (Pending.empty()) {
        Finished = true;
        return;
    }
    Call.Tracks = std::move(Pending.back());
    Pending.pop_back();
    Call.Others = !OthersWritten;
}
