#pragma once

#include "CommandOutcome.h"
#include "GuiModeLine.h"
#include "Plan.h"
#include "RunReport.h"

#include <QString>

#include <optional>

// The words of what plans and runs come to, the same for the wizard and
// qorvex-extract: why an input runs nothing, how a tool's call ended, each input's
// outcome, the conflicts and the summary of a run. Words only: the front ends add the
// input's name, icons, and where each line goes.

// Why an input runs nothing: "cannot be opened", "not a Matroska file", "cannot be
// read: <the reader's message>", "nothing in it matches the selection", why its
// outputs were left out ("mkvextract cannot extract <codec> tracks"), "every output
// skipped on a conflict", "nothing to do: 3 outputs already in place", or the refusal
// of the tool; the detail as TSkipReason gives it.
QString SkipText(TSkipReason reason, const QString& detail);

// Why mkvextract leaves a track of this codec out: "mkvextract cannot extract
// V_MPEG4/ISO/ASP tracks"; for a track without a codec ID, that its entry is damaged.
QString ToolCannotExtractText(const QString& codecId);

// How a tool's call ended when it did not end well: "mkvextract ended with exit code
// 2.", "mkvextract crashed.", "mkvextract was stopped.", "Can't run
// "/opt/mkvextract" (<the system's reason>)."; empty when it ran to its end.
QString ToolEndText(const QString& program, const TCommandEnd& end);

// An input's outcome: "done", "done with warnings", "failed: <why>", "aborted: <why>",
// "skipped: <why>", and "refused: <why>" for one that could not be opened or read.
QString InputOutcomeText(const TInputReport& report);

// "track 2", "attachment 1", "chapters", "tags", "cue sheet", "timestamps of track 3",
// "cues of track 3".
QString OutputLabel(const TPlannedOutput& output);

// Why a planned output is in the way: "it exists already", "another output of this
// run has the same path", "/out/movie is in the way of its folder".
QString ConflictText(const TConflict& conflict);

// A conflict with the output it stops: "/out/a.ac3 (track 2 of /in/a.mkv): it
// exists already".
QString ConflictLine(const TPlan& plan, const TConflict& conflict);

// A planned output that was not written: "not written: <path> (<reason>)", the path as
// the front end shows it; "not written: <reason>" for what has no path (tracks the
// reader passed over).
QString NotWrittenText(const QString& shownPath, const QString& reason);

// Why the conflict policy Skip left an output out: "skipped: something already stands
// in its place" for a file there, else "skipped: " and the conflict's text.
QString SkippedOutputReason(const TConflict& conflict);

// Why an output is not written: "unchanged: already in place" (its bytes stand at
// its path), "unchanged: the same as attachment 3 of /in/ep1.mkv" (an earlier output
// of the run writes the same bytes there).
QString AlreadyInPlaceReason();
QString SameAsEarlierReason(const TPlannedOutput& earlier, const QString& inputPath);

// The tool's messages past those an input keeps: "... and 1,999,900 more warnings"
// (or errors).
QString MoreMessagesText(int count, TGuiLineKind kind);

// "1 output already in place", "36 outputs already in place".
QString InPlaceText(int count);

// The run in a line: "Extracted 5 files from 3 inputs in 0:04: 2 done, 1 failed.",
// then the files left as they were for being in place already ("; 36 unchanged"), and
// the files of the plan that are not there, when some are: "; not written: 12
// skipped, 33 left out, 2 failed"; a run that found every output in place: "Nothing
// to do: 36 outputs already in place.";
// after an abort "Aborted after 0:04: extracted 1 file from 3 inputs; the files of the
// inputs that were running were removed." Without a duration, " in 0:04" and " after
// 0:04" are left out.
QString RunSummaryText(const TRunReport& report, std::optional<qint64> milliseconds);
