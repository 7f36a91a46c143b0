#pragma once

#include "Plan.h"

#include <QJsonDocument>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a run did, input by input: for the command's report, its result lines and its
// exit status, and for the wizard's page 3.

enum class TInputOutcome
{
    Done,
    DoneWithWarnings, // the tool's exit code 1, its warnings, or an output not written
    Failed,           // nothing of the input was kept
    Aborted,          // by the user; nothing of the input was kept
    Skipped,          // nothing to do, or the whole run was refused
    Planned,          // of a dry run: it would run
};

struct TWrittenFile
{
    TOutputKind Kind = TOutputKind::Track;
    int Id = -1;
    int Number = 0;
    QString Path; // where it landed: the planned path, or the next free numbered name
    qint64 Size = 0;
    TWriter Writer = TWriter::Tool;
    QString Fallback; // why mkvextract wrote an output planned for a native writer; empty otherwise
};

struct TUnwrittenOutput
{
    TOutputKind Kind = TOutputKind::Track;
    int Id = -1;
    int Number = 0;
    QString Path; // the planned path
    QString Reason;
    bool LeftOut = false; // the plan left it out: the tool cannot write it
};

// How many of each kind of the tool's messages an input's report keeps; the rest are
// counted. A tool that warns two million times must not fill the memory or the report.
inline constexpr int MaxToolMessages = 100;

struct TInputReport
{
    QString InputPath;
    TInputOutcome Outcome = TInputOutcome::Skipped;
    // Why the input is not plainly done: the failure, the abort, why it was skipped.
    QString Message;
    TSkipReason Skip = TSkipReason::None; // of a skipped input
    QString Program;       // the command, once planned
    QStringList Arguments;
    std::optional<int> ExitCode; // when the tool ended by itself
    QStringList Warnings;  // the tool's own words, the first MaxToolMessages
    QStringList Errors;
    int MoreWarnings = 0;  // past those kept
    int MoreErrors = 0;
    std::vector<TWrittenFile> Written;
    std::vector<TUnwrittenOutput> NotWritten;
    std::vector<TUnwrittenOutput> Skipped; // files the conflict policy Skip left out
    std::vector<TUnwrittenOutput> Unchanged; // files in place already, not written again
    QStringList Absent; // what was asked for that the file does not have
    int Planned = 0; // files the plan has the input write
    bool PartialFilesRemoved = false; // a failed or aborted input's files were thrown away
    QString CleanupError;  // the private folder could not be removed: why
};

// The report of an input before it runs: its path, the outputs the plan left out or
// skipped (as not written, an entry per file), those in place already, the count of
// files planned.
TInputReport PlannedReport(const TInputPlan& input);

struct TRunCounts
{
    int Done = 0;
    int DoneWithWarnings = 0;
    int Failed = 0;
    int Aborted = 0;
    int Skipped = 0;
    int FilesWritten = 0;
    // Files of the plan that are not there: skipped on conflict, left out by the plan
    // (the tool cannot write them), lost to a failure.
    int FilesSkipped = 0;
    int FilesLeftOut = 0;
    int FilesFailed = 0;
    int FilesUnchanged = 0; // in place already, not written again
};

struct TRunReport
{
    QString Tool;
    QString ToolVersion; // "74.0.0"; empty until known
    QString Refusal;     // why nothing ran (the tool is missing or too old); empty when it ran
    bool Aborted = false;
    std::vector<TInputReport> Inputs; // in plan order

    TRunCounts Counts() const;
};

// How a run, or a dry run's plan (its PlanReport), came out as a whole, for the
// command's exit status and the window's last word.
enum class TRunEnding
{
    Done,
    DoneWithWarnings, // an input warned, or an output asked for is not there
    Failed,           // an input failed or was refused (cannot be opened or read)
    Aborted,          // by the user
    Refused,          // nothing ran: the tool is missing or too old
};

// The first of Refused, Aborted, Failed and DoneWithWarnings that applies, else
// Done. An input warns when the tool did, when an output was not written, or when
// it lacks what was asked for and gives nothing else.
TRunEnding RunEnding(const TRunReport& report);

// "done", "done_with_warnings", "failed", "aborted", "skipped", "planned".
QString OutcomeName(TInputOutcome outcome);
// "track", "attachment", "chapters", "tags", "cuesheet", "timestamps", "cues".
QString OutputKindName(TOutputKind kind);
// "native", "mkvextract".
QString WriterName(TWriter writer);

// The report of a dry run: each input that would run is Planned, with its tool call
// and, as written, the files it would write (of no size yet); the others skipped.
TRunReport PlanReport(const TPlan& plan);

// The report as JSON: snake_case keys, every key always present, null where a value
// does not apply.
QJsonDocument RunReportJson(const TRunReport& report);

Q_DECLARE_METATYPE(TInputReport)
Q_DECLARE_METATYPE(TRunReport)
