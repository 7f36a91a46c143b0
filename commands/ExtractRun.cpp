#include "ExtractRun.h"

#include "Formatting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace
{

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString Plural(int count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString DurationText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

// "Extracted 5 files from 3 inputs in 0:04: 2 done, 1 failed."
QString SummaryLine(const TRunReport& report, qint64 milliseconds)
{
    const TRunCounts counts = report.Counts();
    if (report.Aborted)
        return QStringLiteral("Aborted after %1; the files of the inputs that were running were removed.")
            .arg(DurationText(milliseconds));
    QStringList parts;
    const std::pair<int, QString> outcomes[] = {{counts.Done, QStringLiteral("done")},
                                                {counts.DoneWithWarnings, QStringLiteral("with warnings")},
                                                {counts.Failed, QStringLiteral("failed")},
                                                {counts.Skipped, QStringLiteral("skipped")}};
    for (const auto& [count, word] : outcomes)
        if (count > 0)
            parts.append(QStringLiteral("%1 %2").arg(count).arg(word));
    return QStringLiteral("Extracted %1 from %2 in %3: %4.")
        .arg(Plural(counts.FilesWritten, QStringLiteral("file"), QStringLiteral("files")),
             Plural(static_cast<int>(report.Inputs.size()), QStringLiteral("input"), QStringLiteral("inputs")),
             DurationText(milliseconds), parts.join(QStringLiteral(", ")));
}

} // namespace

TExtractRun::TExtractRun(const TExtractOptions& options, std::vector<bool> refused, bool anyFolderRefused,
                         QObject* parent)
    : QObject(parent),
      Options(options),
      Refused(std::move(refused)),
      AnyFolderRefused(anyFolderRefused),
      ResultsOnOutput(!options.Quiet && options.Report != u"-"),
      Display(TProgressDisplay::StyleFor(options.Quiet))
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
    return QCoreApplication::exec();
}

void TExtractRun::InputStarted(int input, int ordinal, int count, const QString& path)
{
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
    Display.WriteLine(ResultsOnOutput ? stdout : stderr, line);
}

void TExtractRun::InputFinished(int input, const TInputReport& report)
{
    Display.InputEnded(input);
    // A refused tool is said once, at the end.
    if (!Batch.Report().Refusal.isEmpty())
        return;
    const QString name = Shown(report.InputPath);
    for (const TWrittenFile& file : report.Written)
        Result(QStringLiteral("%1 (%2)").arg(Shown(file.Path), SizeToText(file.Size)));
    // The input's lines stay together, on the stream of its outcome line.
    bool onErrorStream = false;
    switch (report.Outcome) {
    case TInputOutcome::Done:
        Result(name + QStringLiteral(": done"));
        break;
    case TInputOutcome::DoneWithWarnings:
        Result(name + QStringLiteral(": done with warnings") + (report.Message.isEmpty() ? QString() : ": " + report.Message));
        for (const QString& warning : report.Warnings)
            Result(QStringLiteral("  warning: ") + warning);
        break;
    case TInputOutcome::Failed:
        onErrorStream = true;
        InputError(name + QStringLiteral(": failed: ") + report.Message);
        for (const QString& error : report.Errors)
            InputError(QStringLiteral("  error: ") + error);
        for (const QString& warning : report.Warnings)
            InputError(QStringLiteral("  warning: ") + warning);
        break;
    case TInputOutcome::Aborted:
        // Inputs that never started are counted in the final line only.
        if (StartedInputs.count(input) == 0)
            return;
        onErrorStream = true;
        InputError(name + QStringLiteral(": aborted: ") + report.Message);
        break;
    case TInputOutcome::Skipped:
        onErrorStream = Refused[static_cast<std::size_t>(input)];
        if (onErrorStream)
            InputError(name + QStringLiteral(": refused: ") + report.Message);
        else
            Result(name + QStringLiteral(": skipped: ") + report.Message);
        break;
    }
    // Every selected output that is not there is named, whatever the outcome.
    for (const TUnwrittenOutput& output : report.NotWritten) {
        const QString line = QStringLiteral("  not written: %1 (%2)").arg(Shown(output.Path), output.Reason);
        if (onErrorStream)
            InputError(line);
        else
            Result(line);
    }
    if (!report.CleanupError.isEmpty())
        InputError(QStringLiteral("  ") + report.CleanupError);
}

// The first signal aborts; later ones change nothing, as the abort is under way and
// leaves nothing behind.
void TExtractRun::Interrupted(int signalNumber)
{
    if (InterruptSignal != 0)
        return;
    InterruptSignal = signalNumber;
    Display.WriteLine(stderr, QStringLiteral("Aborting: stopping mkvextract and removing its partial files..."));
    Batch.Abort();
}

bool TExtractRun::WriteReport(const TRunReport& report)
{
    if (Options.Report.isEmpty())
        return true;
    const QByteArray json = RunReportJson(report).toJson(QJsonDocument::Indented);
    if (Options.Report == u"-") {
        QFile output;
        return output.open(stdout, QIODevice::WriteOnly) && output.write(json) == json.size() && output.flush();
    }
    QSaveFile file(Options.Report);
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return true;
    Display.WriteLine(stderr, QStringLiteral("qorvex-extract: Can't write the report %1 (%2)")
                                  .arg(Shown(Options.Report), file.errorString()));
    return false;
}

int TExtractRun::ExitStatus(const TRunReport& report, bool reportWritten) const
{
    if (!report.Refusal.isEmpty())
        return ExitUsage;
    if (InterruptSignal != 0)
        return 128 + InterruptSignal;
    const TRunCounts counts = report.Counts();
    const bool anyRefused = std::find(Refused.begin(), Refused.end(), true) != Refused.end();
    if (counts.Failed > 0 || anyRefused || AnyFolderRefused || !reportWritten)
        return ExitFailed;
    // An input skipped because the tool cannot write what was asked of it warns too.
    const bool anyLeftOut = std::any_of(report.Inputs.begin(), report.Inputs.end(),
                                        [](const TInputReport& input) { return !input.NotWritten.empty(); });
    return counts.DoneWithWarnings > 0 || anyLeftOut ? ExitWarnings : ExitDone;
}

void TExtractRun::Finished(const TRunReport& report)
{
    if (!report.Refusal.isEmpty()) {
        Display.Finish(QStringLiteral("Nothing was extracted."));
        Display.WriteLine(stderr, QStringLiteral("qorvex-extract: ") + report.Refusal);
    } else {
        Display.Finish(SummaryLine(report, Display.Elapsed()));
    }
    const bool reportWritten = WriteReport(report);
    QCoreApplication::exit(ExitStatus(report, reportWritten));
}
