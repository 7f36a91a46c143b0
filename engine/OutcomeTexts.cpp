#include "OutcomeTexts.h"

#include "PathText.h"

#include <QCoreApplication>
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
        return QCoreApplication::translate("Outcome", "cannot be opened");
    case TSkipReason::NotMatroska:
        return QCoreApplication::translate("Outcome", "not a Matroska file");
    case TSkipReason::ReadFailed:
        //: %1 is the reader's message, in English, or "the file is damaged".
        return QCoreApplication::translate("Outcome", "cannot be read: %1")
            .arg(detail.isEmpty() ? QCoreApplication::translate("Outcome", "the file is damaged") : detail);
    case TSkipReason::NothingSelected:
        return QCoreApplication::translate("Outcome", "nothing in it matches the selection");
    case TSkipReason::EveryOutputSkipped:
        return QCoreApplication::translate("Outcome", "every output skipped on a conflict");
    case TSkipReason::AllUnchanged:
        //: %1 says how many outputs are already in place: "3 outputs already in place".
        return QCoreApplication::translate("Outcome", "nothing to do: %1").arg(InPlaceText(detail.toInt()));
    case TSkipReason::AllLeftOut:
        // Each track is named with its own reason beside this.
        return QCoreApplication::translate("Outcome", "mkvextract cannot extract any of the selected tracks");
    case TSkipReason::ToolRefused:
        return detail;
    }
    return {};
}

QString ToolCannotExtractText(const QString& codecId)
{
    // Every track entry holds a codec ID: one without is damaged, which is what to say.
    if (codecId.isEmpty())
        return QCoreApplication::translate("Outcome", "its track entry is damaged: it has no CodecID");
    return QCoreApplication::translate("Outcome", "mkvextract cannot extract %1 tracks").arg(codecId);
}

QString ToolEndText(const QString& program, const TCommandEnd& end)
{
    const QString tool = FileNamePart(program);
    switch (end.Outcome) {
    case TCommandOutcome::Succeeded:
    case TCommandOutcome::SucceededWithWarnings:
        break;
    case TCommandOutcome::Failed:
        return QCoreApplication::translate("Outcome", "%1 ended with exit code %2.").arg(tool).arg(end.ExitCode);
    case TCommandOutcome::Crashed:
        return QCoreApplication::translate("Outcome", "%1 crashed.").arg(tool);
    case TCommandOutcome::Stopped:
        return QCoreApplication::translate("Outcome", "%1 was stopped.").arg(tool);
    case TCommandOutcome::FailedToStart:
        return QCoreApplication::translate("Outcome", "Can't run \"%1\" (%2).").arg(Shown(program), end.StartError);
    }
    return {};
}

QString InputOutcomeText(const TInputReport& report)
{
    switch (report.Outcome) {
    case TInputOutcome::Done:
        return QCoreApplication::translate("Outcome", "done");
    case TInputOutcome::DoneWithWarnings:
        return report.Message.isEmpty()
                   ? QCoreApplication::translate("Outcome", "done with warnings")
                   : QCoreApplication::translate("Outcome", "done with warnings: %1").arg(report.Message);
    case TInputOutcome::Failed:
        return QCoreApplication::translate("Outcome", "failed: %1").arg(report.Message);
    case TInputOutcome::Aborted:
        return QCoreApplication::translate("Outcome", "aborted: %1").arg(report.Message);
    case TInputOutcome::Planned:
        return QCoreApplication::translate("Outcome", "planned");
    case TInputOutcome::Skipped:
        break;
    }
    return (IsRefusal(report.Skip) ? QCoreApplication::translate("Outcome", "refused: %1")
                                   : QCoreApplication::translate("Outcome", "skipped: %1"))
        .arg(report.Message);
}

QString OutputLabel(const TPlannedOutput& output)
{
    switch (output.Kind) {
    case TOutputKind::Track:
        return QCoreApplication::translate("Outcome", "track %1").arg(output.Number);
    case TOutputKind::Attachment:
        return QCoreApplication::translate("Outcome", "attachment %1").arg(output.Number);
    case TOutputKind::Chapters:
        return QCoreApplication::translate("Outcome", "chapters");
    case TOutputKind::Tags:
        return QCoreApplication::translate("Outcome", "tags");
    case TOutputKind::Cuesheet:
        return QCoreApplication::translate("Outcome", "cue sheet");
    case TOutputKind::Timestamps:
        return QCoreApplication::translate("Outcome", "timestamps of track %1").arg(output.Number);
    case TOutputKind::Cues:
        break;
    }
    return QCoreApplication::translate("Outcome", "cues of track %1").arg(output.Number);
}

QString ConflictText(const TConflict& conflict)
{
    switch (conflict.Kind) {
    case TConflictKind::Exists:
        return QCoreApplication::translate("Outcome", "it exists already");
    case TConflictKind::SamePath:
        return QCoreApplication::translate("Outcome", "another output of this run has the same path");
    case TConflictKind::Input:
        return QCoreApplication::translate("Outcome", "it is an input of this run, which is never replaced");
    case TConflictKind::Blocked:
        break;
    }
    return QCoreApplication::translate("Outcome", "%1 is in the way of its folder").arg(Shown(conflict.Path));
}

QString ConflictLine(const TPlan& plan, const TConflict& conflict)
{
    const TInputPlan& input = plan.Inputs.at(static_cast<std::size_t>(conflict.Input));
    const TPlannedOutput& output = input.Outputs.at(static_cast<std::size_t>(conflict.Output));
    // The output's own file in conflict; for a folder in the way, its main file.
    const QString path = conflict.Kind == TConflictKind::Blocked ? output.Path : conflict.Path;
    //: %1 is an output file, %2 what it holds ("track 2"), %3 the input file, %4 why it is in the way.
    return QCoreApplication::translate("Outcome", "%1 (%2 of %3): %4")
        .arg(Shown(path), OutputLabel(output), Shown(input.InputPath), ConflictText(conflict));
}

QString NotWrittenText(const QString& shownPath, const QString& reason)
{
    if (shownPath.isEmpty())
        return QCoreApplication::translate("Outcome", "not written: %1").arg(reason);
    //: %1 is the output file, %2 why it was not written.
    return QCoreApplication::translate("Outcome", "not written: %1 (%2)").arg(shownPath, reason);
}

QString SkippedOutputReason(const TConflict& conflict)
{
    return QCoreApplication::translate("Outcome", "skipped: %1")
        .arg(conflict.Kind == TConflictKind::Exists
                 ? QCoreApplication::translate("Outcome", "something already stands in its place")
                 : ConflictText(conflict));
}

QString AlreadyInPlaceReason()
{
    return QCoreApplication::translate("Outcome", "unchanged: already in place");
}

QString SameAsEarlierReason(const TPlannedOutput& earlier, const QString& inputPath)
{
    //: %1 is what an earlier output holds ("attachment 3"), %2 its input file.
    return QCoreApplication::translate("Outcome", "unchanged: the same as %1 of %2")
        .arg(OutputLabel(earlier), Shown(inputPath));
}

QString InPlaceText(int count)
{
    return QCoreApplication::translate("Outcome", "%n outputs already in place", nullptr, count);
}

QString MoreMessagesText(int count, TGuiLineKind kind)
{
    // English grouping whatever the locale: the tool's own words around it are English.
    const QString number = QLocale(QLocale::English).toString(count);
    //: %1 is a number of mkvextract's messages not kept, grouped as "1,999,900".
    return (kind == TGuiLineKind::Error
                ? QCoreApplication::translate("Outcome", "... and %1 more errors", nullptr, count)
                : QCoreApplication::translate("Outcome", "... and %1 more warnings", nullptr, count))
        .arg(number);
}

QString RunSummaryText(const TRunReport& report, std::optional<qint64> milliseconds)
{
    const TRunCounts counts = report.Counts();
    const int inputs = static_cast<int>(report.Inputs.size());
    //: %1 is a number of files ("5 files"), %2 a number of inputs ("3 inputs").
    const QString extracted = QCoreApplication::translate("Outcome", "%1 from %2")
                                  .arg(QCoreApplication::translate("Outcome", "%n files", nullptr, counts.FilesWritten),
                                       QCoreApplication::translate("Outcome", "%n inputs", nullptr, inputs));
    if (report.Aborted)
        //: %1 is empty or " after 0:04", %2 what was extracted: "1 file from 3 inputs".
        return QCoreApplication::translate(
                   "Outcome", "Aborted%1: extracted %2; the files of the inputs that were running were removed.")
            .arg(milliseconds ? QCoreApplication::translate("Outcome", " after %1").arg(DurationText(*milliseconds))
                              : QString(),
                 extracted);
    const bool nothingToDo = counts.FilesUnchanged > 0 && std::all_of(report.Inputs.begin(), report.Inputs.end(), [](const TInputReport& input) {
        return input.Skip == TSkipReason::AllUnchanged || input.Skip == TSkipReason::NothingSelected;
    });
    if (nothingToDo)
        //: %1 says how many outputs are already in place: "3 outputs already in place".
        return QCoreApplication::translate("Outcome", "Nothing to do: %1.").arg(InPlaceText(counts.FilesUnchanged));
    QStringList parts;
    //: Counts of inputs by how they ended, in the summary of a run.
    const std::pair<int, const char*> outcomes[]
        = {{counts.Done, QT_TRANSLATE_N_NOOP("Outcome", "%n done")},
           {counts.DoneWithWarnings, QT_TRANSLATE_N_NOOP("Outcome", "%n with warnings")},
           {counts.Failed, QT_TRANSLATE_N_NOOP("Outcome", "%n failed")},
           {counts.Skipped, QT_TRANSLATE_N_NOOP("Outcome", "%n skipped")}};
    for (const auto& [count, text] : outcomes)
        if (count > 0)
            parts.append(QCoreApplication::translate("Outcome", text, nullptr, count));
    QStringList missing;
    //: Counts of output files not written, in the summary of a run: "not written: 12 skipped, 33 left out".
    const std::pair<int, const char*> files[]
        = {{counts.FilesSkipped, QT_TRANSLATE_N_NOOP("OutcomeFiles", "%n skipped")},
           {counts.FilesLeftOut, QT_TRANSLATE_N_NOOP("OutcomeFiles", "%n left out")},
           {counts.FilesFailed, QT_TRANSLATE_N_NOOP("OutcomeFiles", "%n failed")}};
    for (const auto& [count, text] : files)
        if (count > 0)
            missing.append(QCoreApplication::translate("OutcomeFiles", text, nullptr, count));
    //: %1 what was extracted ("5 files from 3 inputs"), %2 empty or " in 0:04", %3 the inputs by outcome ("2 done,
    //: 1 failed"), %4 empty or "; 36 unchanged", %5 empty or "; not written: 12 skipped".
    return QCoreApplication::translate("Outcome", "Extracted %1%2: %3%4%5.")
        .arg(extracted,
             milliseconds ? QCoreApplication::translate("Outcome", " in %1").arg(DurationText(*milliseconds))
                          : QString(),
             parts.join(u", "),
             counts.FilesUnchanged > 0
                 ? QCoreApplication::translate("Outcome", "; %n unchanged", nullptr, counts.FilesUnchanged)
                 : QString(),
             missing.isEmpty() ? QString()
                               : QCoreApplication::translate("Outcome", "; not written: %1").arg(missing.join(u", ")));
}
