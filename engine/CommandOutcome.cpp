/*
 * Turns the end of a process into one outcome; the first test that matches decides, so an exit
 * code counts only when nothing before it applies.
 */
#include "CommandOutcome.h"

TCommandOutcome CommandOutcome(bool failedToStart, bool stopRequested, bool crashed, int exitCode)
{
    if (failedToStart)
        return TCommandOutcome::FailedToStart;
    // Asked before crashed, as a process killed on request can look like a crash.
    if (stopRequested)
        return TCommandOutcome::Stopped;
    if (crashed)
        return TCommandOutcome::Crashed;
    if (exitCode == 0)
        return TCommandOutcome::Succeeded;
    if (exitCode == 1)
        return TCommandOutcome::SucceededWithWarnings;
    return TCommandOutcome::Failed;
}

bool IsFailure(TCommandOutcome outcome)
{
    return outcome == TCommandOutcome::Failed || outcome == TCommandOutcome::Crashed
        || outcome == TCommandOutcome::FailedToStart;
}

bool IsCompleted(TCommandOutcome outcome)
{
    return outcome == TCommandOutcome::Succeeded || outcome == TCommandOutcome::SucceededWithWarnings;
}
