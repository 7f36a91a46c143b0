/*
 * Turns a plan into lines of text: the dry run, the refused inputs and the conflicts. The
 * functions only read the plan and return the lines, leaving the printing to the caller. Labels
 * and reasons come from shared helpers.
 */
#include "PlanText.h"

#include "OutcomeTexts.h"
#include "RunReport.h"
#include "ShellWords.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QStringList DryRunLines(const TPlan& plan)
{
    QStringList lines;
    for (const TInputPlan& input : plan.Inputs) {
        // An input that does not run still goes through the loops below, so what was left out is
        // listed under its reason.
        const bool nothing = !input.Runs();
        lines.append(nothing ? QStringLiteral("%1: %2").arg(Shown(input.InputPath), SkipText(input.Skip, input.SkipDetail))
                             : Shown(input.InputPath));
        // An output can consist of several files; each gets its own line with the same label. The
        // four texts go in by one arg call, so a path containing "%2" is not taken for a place
        // marker.
        for (const TPlannedOutput& output : input.Outputs)
            for (const TOutputFile& file : OutputFiles(output))
                lines.append(
                    QStringLiteral("  %1 -> %2%3%4")
                        .arg(OutputLabel(output), Shown(file.Path),
                             //: Written by the program's own writer, not by mkvextract.
                             output.Writer == TWriter::Native ? QCoreApplication::translate("PlanText", " (native)")
                                                              : QString(),
                             output.MayReplace ? QCoreApplication::translate("PlanText", " (replacing the file there)")
                                               : QString()));
        for (const auto& [output, reason] : input.Skipped)
            for (const TOutputFile& file : OutputFiles(output))
                lines.append(QStringLiteral("  %1 -> %2 (%3)").arg(OutputLabel(output), Shown(file.Path), reason));
        for (const auto& [output, reason] : input.Unchanged)
            for (const TOutputFile& file : OutputFiles(output))
                lines.append(QStringLiteral("  %1 -> %2 (%3)").arg(OutputLabel(output), Shown(file.Path), reason));
        for (const QString& absent : input.Absent)
            lines.append(QStringLiteral("  ") + NotWrittenText({}, absent));
        // Without a path there is no file to name, so only the reason is shown.
        for (const TOutputAside& leftOut : input.LeftOut)
            lines.append(leftOut.Output.Path.isEmpty()
                             ? QCoreApplication::translate("PlanText", "  not written: %1").arg(leftOut.Reason)
                             //: %1 what the output holds ("track 2"), %2 its file, %3 why it is not written.
                             : QCoreApplication::translate("PlanText", "  %1 -> %2 (not written: %3)")
                                   .arg(OutputLabel(leftOut.Output), Shown(leftOut.Output.Path), leftOut.Reason));
        // Both conditions count: a skipped input shows no command, nor does one whose outputs need
        // no tool.
        if (!nothing && NeedsTool(input))
            lines.append(QStringLiteral("  $ ") + ShellCommandLine(plan.Tool, ToolArguments(input)));
    }
    return lines;
}

QStringList RefusalLines(const TPlan& plan)
{
    QStringList lines;
    // PlanReport gives the plan the form of a run's report, so InputOutcomeText can word a refusal
    // here as well.
    for (const TInputReport& input : PlanReport(plan).Inputs)
        if (IsRefusal(input.Skip) && input.Skip != TSkipReason::NotOpened)
            lines.append(QStringLiteral("%1: %2").arg(Shown(input.InputPath), InputOutcomeText(input)));
    return lines;
}

QStringList ConflictLines(const TPlan& plan, const std::vector<TConflict>& conflicts)
{
    // The conflicts refer to the plan, so both have to belong together.
    QStringList lines;
    for (const TConflict& conflict : conflicts)
        lines.append(QStringLiteral("  ") + ConflictLine(plan, conflict));
    return lines;
}
