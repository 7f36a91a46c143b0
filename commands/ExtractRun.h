#pragma once

#include "BatchRun.h"
#include "ExtractOptions.h"
#include "ProgressDisplay.h"
#include "SignalWatch.h"

#include <QObject>

#include <set>

// Writes the report as JSON to the file, or to standard output for "-"; empty, else
// why it could not be written, with the system's reason.
QString SaveReport(const QString& target, const TRunReport& report);

// The exit status of a run, or of a dry run, that no signal ended. failedBeside:
// something besides the inputs failed (a folder could not be searched, the report
// could not be written).
int ExitStatusOf(TRunEnding ending, bool failedBeside);

// qorvex-extract's run of a plan: the engine's run driven from the event loop, its
// progress on standard error, each input's result on standard output as it ends,
// Ctrl-C turned into a clean abort, and the report written at the end.
class TExtractRun : public QObject
{
    Q_OBJECT

public:
    // anyFolderRefused: a folder could not be searched. watch: made at the program's
    // start; an interrupt it has received aborts the run at once.
    TExtractRun(const TExtractOptions& options, bool anyFolderRefused, TSignalWatch& watch, QObject* parent = nullptr);

    // Runs the plan to its end and returns the exit status.
    int Run(const TPlan& plan);

private:
    void InputStarted(int input, int ordinal, int count, const QString& path);
    void InputFinished(int input, const TInputReport& report);
    void Interrupted(int signalNumber);
    void Finished(const TRunReport& report);
    bool WriteReport(const TRunReport& report);
    int ExitStatus(const TRunReport& report, bool reportWritten) const;

    // A result: on standard output, unless that is quiet or holds the JSON report.
    void Result(const QString& line);
    // An error of an input: on standard output with the results, else on standard error.
    void InputError(const QString& line);

    const TExtractOptions& Options;
    const bool AnyFolderRefused;
    const bool ResultsOnOutput;
    TBatchRun Batch;
    TProgressDisplay Display;
    TSignalWatch& Watch;
    std::set<int> StartedInputs;
    int InterruptSignal = 0; // the first one; 0 while none came
    int Status = ExitDone;
};
