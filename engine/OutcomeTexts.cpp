#include "OutcomeTexts.h"

#include "PathText.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

#include <algorithm>

#include <utility>

namespace
{

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString Plural(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString DurationText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

} // namespace

QString SkipText(TSkipReason reason, const QString& detail)
{
    switch (reason) {
    case TSkipReason::None:
        break;
    case TSkipReason::NotOpened:
        return QStringLiteral("cannot be opened");
    case TSkipReason::NotMatroska:
        return QStringLiteral("not a Matroska file");
    case TSkipReason::ReadFailed:
        return QStringLiteral("cannot be read: ") + (detail.isEmpty() ? QStringLiteral("the file is damaged") : detail);
    case TSkipReason::NothingSelected:
        return QStringLiteral("nothing in it matches the selection");
    case TSkipReason::EveryOutputSkipped:
        return QStringLiteral("every output skipped on a conflict");
    case TSkipReason::AllUnchanged:
        return QStringLiteral("nothing to do: ") + InPlaceText(detail.toInt());
    case TSkipReason::AllLeftOut:
        // Each track is named with its own reason beside this.
        return QStringLiteral("mkvextract cannot extract any of the selected tracks");
    case TSkipReason::ToolRefused:
        return detail;
    }
    return {};
}

QString ToolCannotExtractText(const QString& codecId)
{
    return QStringLiteral("mkvextract cannot extract %1 tracks").arg(codecId);
}

QString ToolEndText(const QString& program, const TCommandEnd& end)
{
    const QString tool = FileNamePart(program);
    switch (end.Outcome) {
    case TCommandOutcome::Succeeded:
    case TCommandOutcome::SucceededWithWarnings:
        break;
    case TCommandOutcome::Failed:
        return QStringLiteral("%1 ended with exit code %2.").arg(tool).arg(end.ExitCode);
    case TCommandOutcome::Crashed:
        return QStringLiteral("%1 crashed.").arg(tool);
    case TCommandOutcome::Stopped:
        return QStringLiteral("%1 was stopped.").arg(tool);
    case TCommandOutcome::FailedToStart:
        return QStringLiteral("Can't run \"%1\" (%2).").arg(Shown(program), end.StartError);
    }
    return {};
}

QString InputOutcomeText(const TInputReport& report)
{
    switch (report.Outcome) {
    case TInputOutcome::Done:
        return QStringLiteral("done");
    case TInputOutcome::DoneWithWarnings:
        return QStringLiteral("done with warnings") + (report.Message.isEmpty() ? QString() : ": " + report.Message);
    case TInputOutcome::Failed:
        return QStringLiteral("failed: ") + report.Message;
    case TInputOutcome::Aborted:
        return QStringLiteral("aborted: ") + report.Message;
    case TInputOutcome::Planned:
        return QStringLiteral("planned");
    case TInputOutcome::Skipped:
        break;
    }
    return (IsRefusal(report.Skip) ? QStringLiteral("refused: ") : QStringLiteral("skipped: ")) + report.Message;
}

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
        break;
    }
    return QStringLiteral("cues of track %1").arg(output.Number);
}

QString ConflictText(const TConflict& conflict)
{
    switch (conflict.Kind) {
    case TConflictKind::Exists:
        return QStringLiteral("it exists already");
    case TConflictKind::SamePath:
        return QStringLiteral("another output of this run has the same path");
    case TConflictKind::Input:
        return QStringLiteral("it is an input of this run, which is never replaced");
    case TConflictKind::Blocked:
        break;
    }
    return QStringLiteral("%1 is in the way of its folder").arg(Shown(conflict.Path));
}

QString ConflictLine(const TPlan& plan, const TConflict& conflict)
{
    const TInputPlan& input = plan.Inputs.at(static_cast<std::size_t>(conflict.Input));
    const TPlannedOutput& output = input.Outputs.at(static_cast<std::size_t>(conflict.Output));
    // The output's own file in conflict; for a folder in the way, its main file.
    const QString path = conflict.Kind == TConflictKind::Blocked ? output.Path : conflict.Path;
    return QStringLiteral("%1 (%2 of %3): %4")
        .arg(Shown(path), OutputLabel(output), Shown(input.InputPath), ConflictText(conflict));
}

QString NotWrittenText(const QString& shownPath, const QString& reason)
{
    if (shownPath.isEmpty())
        return QStringLiteral("not written: ") + reason;
    return QStringLiteral("not written: %1 (%2)").arg(shownPath, reason);
}

QString SkippedOutputReason(const TConflict& conflict)
{
    return QStringLiteral("skipped: ")
           + (conflict.Kind == TConflictKind::Exists ? QStringLiteral("something already stands in its place")
                                                      : ConflictText(conflict));
}

QString AlreadyInPlaceReason()
{
    return QStringLiteral("unchanged: already in place");
}

QString SameAsEarlierReason(const TPlannedOutput& earlier, const QString& inputPath)
{
    return QStringLiteral("unchanged: the same as %1 of %2").arg(OutputLabel(earlier), Shown(inputPath));
}

QString InPlaceText(int count)
{
    return count == 1 ? QStringLiteral("1 output already in place")
                      : QStringLiteral("%1 outputs already in place").arg(count);
}

QString MoreMessagesText(int count, TGuiLineKind kind)
{
    const bool one = count == 1;
    const QString word = kind == TGuiLineKind::Error ? (one ? QStringLiteral("error") : QStringLiteral("errors"))
                                                     : (one ? QStringLiteral("warning") : QStringLiteral("warnings"));
    // English grouping whatever the locale: the tool's own words around it are English.
    return QStringLiteral("... and %1 more %2").arg(QLocale(QLocale::English).toString(count), word);
}

QString RunSummaryText(const TRunReport& report, std::optional<qint64> milliseconds)
{
    const TRunCounts counts = report.Counts();
    const QString extracted = QStringLiteral("%1 from %2").arg(Plural(counts.FilesWritten, "file", "files"),
                                                                Plural(static_cast<int>(report.Inputs.size()), "input", "inputs"));
    if (report.Aborted)
        return QStringLiteral("Aborted%1: extracted %2; the files of the inputs that were running were removed.")
            .arg(milliseconds ? QStringLiteral(" after ") + DurationText(*milliseconds) : QString(), extracted);
    const bool nothingToDo = counts.FilesUnchanged > 0 && std::all_of(report.Inputs.begin(), report.Inputs.end(), [](const TInputReport& input) {
        return input.Skip == TSkipReason::AllUnchanged || input.Skip == TSkipReason::NothingSelected;
    });
    if (nothingToDo)
        return QStringLiteral("Nothing to do: %1.").arg(InPlaceText(counts.FilesUnchanged));
    QStringList parts;
    const std::pair<int, const char*> outcomes[] = {
        {counts.Done, "done"}, {counts.DoneWithWarnings, "with warnings"}, {counts.Failed, "failed"}, {counts.Skipped, "skipped"}};
    for (const auto& [count, word] : outcomes)
        if (count > 0)
            parts.append(QStringLiteral("%1 %2").arg(count).arg(QLatin1String(word)));
    QStringList missing;
    const std::pair<int, const char*> files[] = {
        {counts.FilesSkipped, "skipped"}, {counts.FilesLeftOut, "left out"}, {counts.FilesFailed, "failed"}};
    for (const auto& [count, word] : files)
        if (count > 0)
            missing.append(QStringLiteral("%1 %2").arg(count).arg(QLatin1String(word)));
    return QStringLiteral("Extracted %1%2: %3%4%5.")
        .arg(extracted, milliseconds ? QStringLiteral(" in ") + DurationText(*milliseconds) : QString(), parts.join(u", "),
             counts.FilesUnchanged > 0 ? QStringLiteral("; %1 unchanged").arg(counts.FilesUnchanged) : QString(),
             missing.isEmpty() ? QString() : QStringLiteral("; not written: ") + missing.join(u", "));
}
