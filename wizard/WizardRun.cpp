#include "WizardRun.h"

#include "Formatting.h"
#include "InfoOutcome.h"
#include "MatroskaInfo.h"
#include "OutcomeTexts.h"
#include "PathText.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace
{

TLogIcon OutcomeIcon(TInputOutcome outcome)
{
    switch (outcome) {
    case TInputOutcome::Done:
    case TInputOutcome::Skipped:
    case TInputOutcome::Planned:
        return liInformation;
    case TInputOutcome::DoneWithWarnings:
    case TInputOutcome::Aborted:
        return liWarning;
    case TInputOutcome::Failed:
        break;
    }
    return liError;
}

// Whether an input's outputs are in place: written, or there already.
bool InPlace(const TInputReport& input)
{
    return input.Outcome == TInputOutcome::Done || input.Outcome == TInputOutcome::DoneWithWarnings
        || input.Skip == TSkipReason::AllUnchanged;
}

// Judged from the same ending as qorvex-extract's status, so that a run that wrote
// nothing asked of it is never "complete". Where qorvex-extract fails a batch for one
// input failed or refused, the window says the others are in place: with warnings.
TRunEnd EndOf(const TRunReport& report, bool severalFiles)
{
    switch (RunEnding(report)) {
    case TRunEnding::Done:
        return TRunEnd::Complete;
    case TRunEnding::DoneWithWarnings:
        return TRunEnd::CompleteWithWarnings;
    case TRunEnding::Aborted:
        return TRunEnd::Aborted;
    case TRunEnding::Refused:
        return TRunEnd::Failed;
    case TRunEnding::Failed:
        break;
    }
    const bool anyInPlace = std::any_of(report.Inputs.begin(), report.Inputs.end(), InPlace);
    return severalFiles && anyInPlace ? TRunEnd::CompleteWithWarnings : TRunEnd::Failed;
}

TLogIcon SummaryIcon(const TRunReport& report, TRunEnd end)
{
    if (report.Counts().Failed > 0)
        return liError;
    return end == TRunEnd::Complete ? liInformation : liWarning;
}

} // namespace

TWizardRun::TWizardRun(QObject* parent)
    : QObject(parent)
{
    connect(&Batch, &TBatchRun::InputStarted, this, &TWizardRun::InputStarted);
    connect(&Batch, &TBatchRun::InputProgress, this, &TWizardRun::InputProgress);
    connect(&Batch, &TBatchRun::Progress, this, &TWizardRun::WholeProgress);
    connect(&Batch, &TBatchRun::ToolMessage, this, &TWizardRun::ToolMessage);
    connect(&Batch, &TBatchRun::FileWritten, this, &TWizardRun::FileWritten);
    connect(&Batch, &TBatchRun::InputFinished, this, &TWizardRun::InputFinished);
    connect(&Batch, &TBatchRun::Finished, this, &TWizardRun::Finished);
}

bool TWizardRun::Plan(const TWizardRequest& request)
{
    if (IsRunning())
        return false;
    if (request.Settings.ToolFolder.isEmpty()) {
        emit MessageBoxRequested({TMessageKind::Warning, TMessageButtons::Ok, MissingToolFolderText()});
        return false;
    }
    if (const QString refusal = TrackPatternRefusal(request.Settings); !refusal.isEmpty()) {
        emit MessageBoxRequested(
            {TMessageKind::Warning, TMessageButtons::Ok,
             refusal + QCoreApplication::translate("WizardRun", "\r\nClick on Settings Button to change it...")});
        return false;
    }
    if (!request.Selection.SelectsAnything()) {
        emit MessageBoxRequested({TMessageKind::Information, TMessageButtons::Ok,
                                  QCoreApplication::translate("WizardRun", "Check one Track at least...")});
        return false;
    }
    Planned = MakeWizardPlan(request);
    ConflictList = ListConflicts(Planned, FindConflicts(Planned), request.Files);
    NotReadReasons.clear();
    for (const TMatroskaInfo* file : request.Files)
        NotReadReasons.append(OutcomeWords(*file).Reason);
    return true;
}

void TWizardRun::Start(TConflictPolicy policy)
{
    if (IsRunning())
        return;
    ResolveConflicts(Planned, policy);
    ConflictList = {};
    FileLabel.clear();
    InputPercent = 0;
    Position = 0;
    Aborting = false;
    emit RunStarted();
    emit EventLogged(QCoreApplication::translate("WizardRun", "Extraction is running..."), liInformation);
    emit ProgressChanged(0, QStringLiteral("0 %"));
    // One input at a time: the label follows the file at work, and the disk serves one.
    Batch.Start(Planned, policy, 1);
}

void TWizardRun::Abort()
{
    // The inputs stopped count as ended in the run's fraction: the bar stays where it stood.
    Aborting = IsRunning();
    Batch.Abort();
}

QString TWizardRun::InputName(int input) const
{
    return FileNamePart(Planned.Inputs.at(input).InputPath);
}

void TWizardRun::InputStarted(int input, int ordinal, int count, const QString&)
{
    if (!SeveralFiles())
        return;
    FileLabel = QStringLiteral("%1 of %2: %3 — ").arg(ordinal).arg(count).arg(InputName(input));
    InputPercent = 0;
}

void TWizardRun::InputProgress(int, int percent)
{
    InputPercent = percent;
}

// Comes after the input's own progress: the label is made whole first.
void TWizardRun::WholeProgress(double fraction)
{
    if (Aborting)
        return;
    Position = qRound(fraction * 100);
    ShowProgress();
}

void TWizardRun::ShowProgress()
{
    emit ProgressChanged(Position, FileLabel + QStringLiteral("%1 %").arg(SeveralFiles() ? InputPercent : Position));
}

void TWizardRun::ToolMessage(int input, TGuiLineKind kind, const QString& text)
{
    const QString message = SeveralFiles() ? InputName(input) + QStringLiteral(": ") + text : text;
    emit EventLogged(message, kind == TGuiLineKind::Warning ? liWarning : liError);
}

void TWizardRun::FileWritten(int input, const QString& path, qint64 size)
{
    const QString shown = QDir::toNativeSeparators(QDir(Planned.Inputs.at(input).OutputFolder).relativeFilePath(path));
    //: %1 is the file written, %2 its size.
    emit EventLogged(QCoreApplication::translate("WizardRun", "%1 written (%2)").arg(shown, SizeToText(size)),
                     liInformation);
}

void TWizardRun::InputFinished(int input, const TInputReport& report)
{
    // A refused tool is told once, at the end.
    if (!Batch.Report().Refusal.isEmpty())
        return;
    const QDir folder(Planned.Inputs.at(input).OutputFolder);
    // What the reader passed over has no path.
    const auto shown = [&folder](const QString& path) {
        return path.isEmpty() ? QString() : QDir::toNativeSeparators(folder.relativeFilePath(path));
    };
    // What the file lacks, unless the run was stopped before it came to it.
    for (const QString& absent : report.Outcome == TInputOutcome::Aborted ? QStringList() : report.Absent)
        emit EventLogged(InputName(input) + QStringLiteral(": ") + NotWrittenText({}, absent), liWarning);
    for (const TUnwrittenOutput& output : report.NotWritten)
        emit EventLogged(NotWrittenText(shown(output.Path), output.Reason), liWarning);
    for (const TUnwrittenOutput& output : report.Skipped)
        emit EventLogged(NotWrittenText(shown(output.Path), output.Reason), liInformation);
    for (const TUnwrittenOutput& output : report.Unchanged)
        emit EventLogged(QStringLiteral("%1: %2").arg(shown(output.Path), output.Reason), liInformation);
    if (!report.CleanupError.isEmpty())
        emit EventLogged(report.CleanupError, liWarning);

    // A file done is done to its end, whatever the tool last said.
    if (SeveralFiles() && (report.Outcome == TInputOutcome::Done || report.Outcome == TInputOutcome::DoneWithWarnings)) {
        InputPercent = 100;
        ShowProgress();
    }
    // One file's end message says all but why it failed or was skipped.
    const bool said = report.Outcome == TInputOutcome::Failed || report.Outcome == TInputOutcome::Skipped;
    if (!SeveralFiles() && !said)
        return;
    // A file not read is told in the words page 1 used for it.
    TInputReport told = report;
    if (IsRefusal(report.Skip) && !NotReadReasons.value(input).isEmpty())
        told.Message = NotReadReasons.value(input);
    emit EventLogged(InputName(input) + QStringLiteral(": ") + InputOutcomeText(told),
                     IsRefusal(report.Skip) ? liWarning : OutcomeIcon(report.Outcome));
}

void TWizardRun::Finished(const TRunReport& report)
{
    TRunEnd end = TRunEnd::Complete;
    if (!report.Refusal.isEmpty()) {
        end = TRunEnd::Failed;
        emit EventLogged(report.Refusal, liError);
        emit MessageBoxRequested({TMessageKind::Error, TMessageButtons::Ok, report.Refusal});
        emit EventLogged(QCoreApplication::translate("WizardRun", "Extraction failed."), liError);
    } else if (report.Aborted) {
        end = TRunEnd::Aborted;
        emit EventLogged(QCoreApplication::translate("WizardRun", "Extraction aborted."), liWarning);
    } else if (!SeveralFiles()) {
        end = EndOf(report, false);
        switch (end) {
        case TRunEnd::Failed:
            emit EventLogged(QCoreApplication::translate("WizardRun", "Extraction failed."), liError);
            break;
        case TRunEnd::CompleteWithWarnings:
            emit EventLogged(QCoreApplication::translate("WizardRun", "Extraction complete with warnings."), liWarning);
            break;
        default:
            emit EventLogged(QCoreApplication::translate("WizardRun", "Extraction complete successfully."),
                             liInformation);
            break;
        }
    } else {
        end = EndOf(report, true);
    }
    // The rows have their times: the summary needs no duration.
    if (SeveralFiles() && report.Refusal.isEmpty())
        emit EventLogged(RunSummaryText(report, std::nullopt), SummaryIcon(report, end));
    emit ProgressChanged(RunEndPosition(end, Position), RunEndTexts(end).Label);
    emit RunFinished(end);
}
