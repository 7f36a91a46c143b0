#include "PlanText.h"

#include "ShellWords.h"

#include <QDir>

namespace
{

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString ConflictReason(const TConflict& conflict)
{
    switch (conflict.Kind) {
    case TConflictKind::Exists:
        return QStringLiteral("it exists already");
    case TConflictKind::SamePath:
        return QStringLiteral("another output of this run has the same path");
    case TConflictKind::Blocked:
        return QStringLiteral("%1 is in the way of its folder").arg(Shown(conflict.Path));
    }
    return {};
}

} // namespace

QString OutputLabel(const TPlannedOutput& output)
{
    switch (output.Kind) {
    case TOutputKind::Track:
        return QStringLiteral("track %1").arg(output.Number);
    case TOutputKind::Attachment:
        return QStringLiteral("attachment %1").arg(output.Number);
    case TOutputKind::Chapters:
        return QStringLiteral("chapters");
    case TOutputKind::Tags:
        return QStringLiteral("tags");
    case TOutputKind::Cuesheet:
        return QStringLiteral("cue sheet");
    case TOutputKind::Timestamps:
        return QStringLiteral("timestamps of track %1").arg(output.Number);
    case TOutputKind::Cues:
        return QStringLiteral("cues of track %1").arg(output.Number);
    }
    return {};
}

QStringList DryRunLines(const TPlan& plan)
{
    QStringList lines;
    for (const TInputPlan& input : plan.Inputs) {
        const bool nothing = input.Outputs.empty();
        lines.append(nothing ? QStringLiteral("%1: %2").arg(Shown(input.InputPath), input.NothingToDo) : Shown(input.InputPath));
        for (const TPlannedOutput& output : input.Outputs)
            for (const TOutputFile& file : OutputFiles(output))
                lines.append(QStringLiteral("  %1 -> %2%3")
                                 .arg(OutputLabel(output), Shown(file.Path),
                                      output.MayReplace ? QStringLiteral(" (replacing the file there)") : QString()));
        for (const TPlannedOutput& output : input.Skipped)
            for (const TOutputFile& file : OutputFiles(output))
                lines.append(QStringLiteral("  %1 -> %2 (skipped: --on-conflict skip)").arg(OutputLabel(output), Shown(file.Path)));
        if (!nothing)
            lines.append(QStringLiteral("  $ ") + ShellCommandLine(plan.Tool, ToolArguments(input)));
    }
    return lines;
}

QStringList ConflictLines(const TPlan& plan, const std::vector<TConflict>& conflicts)
{
    QStringList lines;
    for (const TConflict& conflict : conflicts) {
        const TInputPlan& input = plan.Inputs[static_cast<std::size_t>(conflict.Input)];
        const TPlannedOutput& output = input.Outputs[static_cast<std::size_t>(conflict.Output)];
        // The output's own file in conflict; for a folder in the way, its main file.
        const QString path = conflict.Kind == TConflictKind::Blocked ? output.Path : conflict.Path;
        lines.append(QStringLiteral("  %1 (%2 of %3): %4")
                         .arg(Shown(path), OutputLabel(output), Shown(input.InputPath), ConflictReason(conflict)));
    }
    return lines;
}
