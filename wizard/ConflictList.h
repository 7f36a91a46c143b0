#pragma once

#include "Plan.h"

#include <QString>
#include <QStringList>

#include <vector>

// The conflicts of a plan as the conflict dialog lists them: grouped by input file,
// each output named by the stream it comes from.

struct TConflictGroup
{
    QString Input; // the input file, as paths are shown
    // `track 5 "Signs & Songs": /out/movie.ass — it exists already`
    QStringList Lines;
};

// The group's heading in the dialog: "/in/Show - S02E01.mkv — 2 conflicts".
QString ConflictGroupTitle(const TConflictGroup& group);

struct TConflictList
{
    // "45 outputs exist already or have the name of another: 12 tracks, 33 attachments.",
    // then those in place already: " Left as they are, unchanged: 36 outputs already in
    // place."
    QString Summary;
    std::vector<TConflictGroup> Groups;

    bool IsEmpty() const { return Groups.empty(); }
    int Count() const;
    bool operator==(const TConflictList& other) const = default;
};

// "track 5 "Signs & Songs"", "attachment DejaVuSans.ttf", "chapters", "timestamps of
// track 2": the output named by its stream in the file's record; by number alone
// when the record is not given or does not hold it.
QString StreamLabel(const TPlannedOutput& output, const TMatroskaInfo* file);

// files: the plan's inputs in its order (the records the plan was made from).
TConflictList ListConflicts(const TPlan& plan, const std::vector<TConflict>& conflicts, const TInfoRefs& files);
