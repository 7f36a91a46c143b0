#pragma once

#include <QMetaType>
#include <QString>

// How a command of an outside tool ended. MKVToolNix's tools end with 0 on success,
// 1 after warnings and 2 after an error.
enum class TCommandOutcome
{
    Succeeded,
    SucceededWithWarnings,
    Failed,        // exit code 2 or more
    Crashed,
    Stopped,       // killed on request
    FailedToStart,
};

struct TCommandEnd
{
    TCommandOutcome Outcome = TCommandOutcome::Succeeded;
    int ExitCode = 0;
    QString StartError; // FailedToStart: the system's reason
};

// The one place where the way a process ended becomes an outcome.
TCommandOutcome CommandOutcome(bool failedToStart, bool stopRequested, bool crashed, int exitCode);

// True for the outcomes that make a run fail.
bool IsFailure(TCommandOutcome outcome);

// True when the command ran to its end (exit code 0 or 1).
bool IsCompleted(TCommandOutcome outcome);

Q_DECLARE_METATYPE(TCommandEnd)
