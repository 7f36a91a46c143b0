/*
 * Runs a planned batch under the Qt event loop and turns what it reports into terminal lines, an
 * optional JSON report and the exit status. The constructor connects the batch and the signal
 * watch to the handlers; Run starts the batch and blocks until Finished leaves the loop with the
 * status. Result and InputError choose the stream, which keeps standard output free when the
 * report goes there. An interrupt is remembered and asks the batch to abort, and the status is
 * worked out at the end.
 */
#include "ExtractRun.h"

#include "Formatting.h"
#include "OutcomeTexts.h"
#include "SaveWholeFile.h"
#include "TerminalText.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace
{

QString Shown(const QString& path)
{
    return TerminalText(QDir::toNativeSeparators(path));
}

// The tool's errors, then its warnings, each followed by the count of those not kept.
QStringList ToolMessageLines(const TInputReport& report)
{
    QStringList lines;
    for (const QString& error : report.Errors)
        //: Before one of mkvextract's error messages, shown as the tool wrote it.
        lines.append(QCoreApplication::translate("ExtractRun", "  error: %1").arg(error));
    if (report.MoreErrors > 0)
        lines.append(QStringLiteral("  ") + MoreMessagesText(report.MoreErrors, TGuiLineKind::Error));
    for (const QString& warning : report.Warnings)
        //: Before one of mkvextract's warnings, shown as the tool wrote it.
        lines.append(QCoreApplication::translate("ExtractRun", "  warning: %1").arg(warning));
    if (report.MoreWarnings > 0)
        lines.append(QStringLiteral("  ") + MoreMessagesText(report.MoreWarnings, TGuiLineKind::Warning));
    return lines;
}

// The report on standard output, every byte written; empty, else the error with the
// system's reason.
QString WriteToStandardOutput(const QByteArray& bytes)
{
    // write() goes past the buffer of stdio, so lines printed earlier are flushed first to stay
    // ahead of the report.
    std::fflush(stdout);
    for (qsizetype done = 0; done < bytes.size();) {
        // A call may take only a part: if 4096 of 10000 bytes go out, the next one starts at
        // offset 4096 with 5904 left.
        const ssize_t written = ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so EIO is given as the reason; stopping here also prevents
        // a loop without progress.
        if (written <= 0)
            return QCoreApplication::translate("ExtractRun", "Can't write the report to standard output (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(written < 0 ? errno : EIO)));
        done += written;
    }
    return {};
}

} // namespace

TExtractRun::TExtractRun(const TExtractOptions& options, bool anyFolderRefused, TSignalWatch& watch, QObject* parent)
    : QObject(parent),
      Options(options),
      AnyFolderRefused(anyFolderRefused),
      ResultsOnOutput(!options.Quiet && options.Report != u"-"),
      Display(TProgressDisplay::StyleFor(options.Quiet)),
      Watch(watch)
{
    connect(&Batch, &TBatchRun::InputStarted, this, &TExtractRun::InputStarted);
    connect(&Batch, &TBatchRun::InputProgress, &Display, &TProgressDisplay::InputProgress);
    connect(&Batch, &TBatchRun::Progress, &Display, &TProgressDisplay::Progress);
    connect(&Batch, &TBatchRun::InputFinished, this, &TExtractRun::InputFinished);
    connect(&Batch, &TBatchRun::Finished, this, &TExtractRun::Finished);
    connect(&Watch, &TSignalWatch::Interrupted, this, &TExtractRun::Interrupted);
    connect(&Watch, &TSignalWatch::TerminalResized, &Display, &TProgressDisplay::TerminalResized);
}

int TExtractRun::Run(const TPlan& plan)
{
    Batch.Start(plan, Options.Policy, Options.Jobs);
    // A signal that came before the constructor connected Interrupted would otherwise go
    // unnoticed. Should it be delivered again later, Interrupted ignores the repeat.
    if (const int signalNumber = Watch.Received())
        Interrupted(signalNumber);
    return QCoreApplication::exec();
}

void TExtractRun::InputStarted(int input, int ordinal, int count, const QString& path)
{
    // Lets InputFinished tell an aborted input that had begun from one that never did.
    StartedInputs.insert(input);
    Display.InputStarted(input, ordinal, count, Shown(path));
}

void TExtractRun::Result(const QString& line)
{
    if (ResultsOnOutput)
        Display.WriteLine(stdout, line);
}

void TExtractRun::InputError(const QString& line)
{
    // Unlike Result, this drops nothing: under --quiet, or with the report on standard output, the
    // line moves to standard error.
    Display.WriteLine(ResultsOnOutput ? stdout : stderr, line);
}

void TExtractRun::InputFinished(int input, const TInputReport& report)
{
    Display.InputEnded(input);
    // A refused tool is said once, at the end.
    if (!Batch.Report().Refusal.isEmpty())
        return;
    for (const TWrittenFile& file : report.Written)
        Result(QStringLiteral("%1 (%2)").arg(Shown(file.Path), SizeToText(file.Size)));
    // The input's lines stay together, on the stream of its outcome line.
    bool onErrorStream = false;
    const QString outcome = Shown(report.InputPath) + QStringLiteral(": ") + InputOutcomeText(report);
    switch (report.Outcome) {
    case TInputOutcome::Done:
    case TInputOutcome::Planned:
        Result(outcome);
        break;
    case TInputOutcome::DoneWithWarnings:
        Result(outcome);
        for (const QString& line : ToolMessageLines(report))
            Result(line);
        break;
    case TInputOutcome::Failed:
        onErrorStream = true;
        InputError(outcome);
        for (const QString& line : ToolMessageLines(report))
            InputError(line);
        break;
    case TInputOutcome::Aborted:
        // Inputs that never started are counted in the final line only.
        if (StartedInputs.count(input) == 0)
            return;
        onErrorStream = true;
        InputError(outcome);
        break;
    case TInputOutcome::Skipped:
        // Only a skip that counts as a refusal is an error and so is shown under --quiet too.
        onErrorStream = IsRefusal(report.Skip);
        if (onErrorStream)
            InputError(outcome);
        else
            Result(outcome);
        break;
    }
    // Every selected output that is not there is named, whatever the outcome, and so
    // is every one left as it stood.
    QStringList lines;
    for (const QString& absent : report.Outcome == TInputOutcome::Aborted ? QStringList() : report.Absent)
        lines.append(QStringLiteral("  ") + NotWrittenText({}, absent));
    for (const TUnwrittenOutput& output : report.NotWritten)
        lines.append(QStringLiteral("  ") + NotWrittenText(Shown(output.Path), output.Reason));
    for (const TUnwrittenOutput& output : report.Unchanged)
        lines.append(QStringLiteral("  %1 (%2)").arg(Shown(output.Path), output.Reason));
    for (const QString& line : lines) {
        if (onErrorStream)
            InputError(line);
        else
            Result(line);
    }
    // Told through InputError whatever the stream of the lines above, so that --quiet does not
    // hide it.
    if (!report.CleanupError.isEmpty())
        InputError(QStringLiteral("  ") + report.CleanupError);
}

// The first signal aborts; later ones change nothing, as the abort is under way and
// leaves nothing behind.
void TExtractRun::Interrupted(int signalNumber)
{
    if (InterruptSignal != 0)
        return;
    // Set before Abort(), because ExitStatus reads it once the batch has finished.
    InterruptSignal = signalNumber;
    Display.WriteLine(stderr, ProgramMessage(QCoreApplication::translate(
                                  "ExtractRun", "aborting: stopping mkvextract and removing its partial files...")));
    Batch.Abort();
}

QString SaveReport(const QString& target, const TRunReport& report)
{
    const QByteArray json = RunReportJson(report).toJson(QJsonDocument::Indented);
    if (target == u"-")
        return WriteToStandardOutput(json);
    try {
        SaveWholeFile(target, [&](QIODevice& file) {
            // A short write becomes the exception caught below. toStdString and fromUtf8 both use
            // UTF-8, so the translated text comes through whole.
            if (file.write(json) != json.size())
                throw std::runtime_error(QCoreApplication::translate("SaveFile", "write failed").toStdString());
        });
    } catch (const std::runtime_error& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

bool TExtractRun::WriteReport(const TRunReport& report)
{
    // No report asked for counts as success; otherwise ExitStatus would turn such a run into a
    // failure.
    if (Options.Report.isEmpty())
        return true;
    const QString error = SaveReport(Options.Report, report);
    if (!error.isEmpty())
        Display.WriteLine(stderr, ProgramMessage(error));
    return error.isEmpty();
}

int ExitStatusOf(TRunEnding ending, bool failedBeside)
{
    if (ending == TRunEnding::Refused)
        return ExitUsage;
    // Tested before the warnings, so a run that ended with warnings beside a refused folder gives
    // ExitFailed and not ExitWarnings.
    if (failedBeside || ending == TRunEnding::Failed || ending == TRunEnding::Aborted)
        return ExitFailed;
    return ending == TRunEnding::DoneWithWarnings ? ExitWarnings : ExitDone;
}

int TExtractRun::ExitStatus(const TRunReport& report, bool reportWritten) const
{
    const TRunEnding ending = RunEnding(report);
    // SIGINT, number 2, gives 130 and SIGTERM, number 15, gives 143. A refused run keeps its usage
    // status even if a signal came.
    if (ending != TRunEnding::Refused && InterruptSignal != 0)
        return 128 + InterruptSignal;
    return ExitStatusOf(ending, AnyFolderRefused || !reportWritten);
}

void TExtractRun::Finished(const TRunReport& report)
{
    if (!report.Refusal.isEmpty()) {
        Display.Finish(QCoreApplication::translate("ExtractRun", "Nothing was extracted."));
        Display.WriteLine(stderr, ProgramMessage(report.Refusal));
    } else {
        Display.Finish(RunSummaryText(report, Display.Elapsed()));
    }
    // Written after the display has finished and before the status is computed, since a failed
    // report raises the status. exit() then makes exec() in Run return that value.
    const bool reportWritten = WriteReport(report);
    QCoreApplication::exit(ExitStatus(report, reportWritten));
}
