/*
 * Drives a run from the click on Next to its final log line, using two console runners side by
 * side. DosCommand works through Commands in order; DosCommand2 fills ChapMemo with the chapters
 * text, either for the run or on its own from page 2. Both end handlers lead to CompleteRun, which
 * closes the run once the main commands are done and a needed capture has ended. RunKind marks a
 * run in progress. End signals arrive through the event loop, so the state set up in StartRun is
 * in place before they are handled.
 */
#include "ExtractionRun.h"

#include "PathText.h"
#include "Progress.h"
#include "UncatCommand.h"

#include <QDir>

namespace
{

const QString MissingToolFolderText = QStringLiteral(
    "The Wizard cannot find the MKVToolnix directory.\r\nClick on Settings Button to browse it...");
const QString NothingTickedText = QStringLiteral("Check one Track at least...");
const QString MissingUncatText = QStringLiteral(
    "Uncat tool cannot be found in the Wizard folder.\r\nPlease, put it in the same directory...");

} // namespace

TExtractionRun::TExtractionRun(const QString& programFolder, QObject* parent)
    : QObject(parent)
    , ProgramFolder(programFolder)
{
    connect(&DosCommand, &TConsoleRunner::NewLine, this, &TExtractionRun::DosCommandNewLine);
    connect(&DosCommand, &TConsoleRunner::Terminated, this, &TExtractionRun::DosCommandTerminated);
    connect(&DosCommand2, &TConsoleRunner::NewLine, this, &TExtractionRun::DosCommand2NewLine);
    connect(&DosCommand2, &TConsoleRunner::Terminated, this, &TExtractionRun::DosCommand2Terminated);
}

bool TExtractionRun::Page2Next(const TExtractionInput& input, bool uncat)
{
    if (IsRunInProgress())
        return false;
    if (input.ToolFolder.isEmpty()) {
        emit MessageBoxRequested({TMessageBox::Warning, TMessageBox::Ok, MissingToolFolderText});
        return false;
    }
    if (AnyItemTicked(input.Items) && !uncat) {
        // The :: picks the free function, which the member of the same name hides here.
        ChaptersTicked = ::ChaptersTicked(input.Items);
        ChapterFile = ChapterFilePath(input);
        // Started before StartRun resets the run's flags; that loses nothing, since the runner's
        // end signal is queued and comes later.
        if (ChaptersTicked)
            StartCapture(input);
        StartRun(TRunKind::Extraction, MainCommands(input));
        return true;
    }
    if (uncat) {
        if (!UncatToolExists(ProgramFolder)) {
            emit MessageBoxRequested({TMessageBox::Warning, TMessageBox::Yes, MissingUncatText});
            return false;
        }
        // A capture from page 2 may still be running; with this false its end does not touch the
        // Uncat run.
        ChaptersTicked = false;
        StartRun(TRunKind::Uncat, {BuildUncatCommand(ProgramFolder, input.InputPath)});
        return true;
    }
    emit MessageBoxRequested({TMessageBox::Information, TMessageBox::Ok, NothingTickedText});
    return false;
}

void TExtractionRun::StartChaptersCapture(const TExtractionInput& input)
{
    // During a run a new capture would clear ChapMemo and drop the end signal that the run may be
    // waiting for.
    if (!IsRunInProgress())
        StartCapture(input);
}

void TExtractionRun::Abort()
{
    if (!IsRunInProgress())
        return;
    if (DosCommand.IsRunning())
        DosCommand.Stop();
    if (DosCommand2.IsRunning())
        DosCommand2.Stop();
    // Set even when neither runner is active: a command's end may still be queued, and
    // RunNextOrFinish then starts nothing more.
    AbortRequested = true;
}

bool TExtractionRun::IsProcessRunning() const
{
    // Differs from IsRunInProgress: it also covers a capture from page 2, and it turns false when
    // the tools stop, before the run is closed.
    return DosCommand.IsRunning() || DosCommand2.IsRunning();
}

void TExtractionRun::StartCapture(const TExtractionInput& input)
{
    ChapMemo.Clear();
    CaptureOutcome.reset();
    CaptureRunning = true;
    DosCommand2.Start(BuildChapterCommand(input));
}

void TExtractionRun::StartRun(TRunKind kind, std::vector<TCommand> commands)
{
    RunKind = kind;
    Commands = std::move(commands);
    FinishedRuns = 0;
    MainCommandsDone = false;
    AbortRequested = false;
    RunFailed = false;
    ToolMissing = false;
    emit RunStarted();
    emit EventLogged(kind == TRunKind::Uncat ? QStringLiteral("Uncat is running...")
                                             : QStringLiteral("Extraction is running..."),
                     liInformation);
    if (Commands.empty()) {
        // Nothing for the main runner (only chapters): the capture's end completes the run.
        MainCommandsDone = true;
        // Queued so that Page2Next returns true before RunFinished. The call returns early while
        // the capture runs; it ends the run when there is no capture, as when the one ticked
        // attachment has a text that cannot be parsed.
        QMetaObject::invokeMethod(this, &TExtractionRun::CompleteRun, Qt::QueuedConnection);
        return;
    }
    ErrorLinesLogged = false;
    DosCommand.Start(Commands.front());
}

void TExtractionRun::DosCommandNewLine(const QByteArray& line, TOutputType type)
{
    const QString text = QString::fromLocal8Bit(line);
    // Progress is taken from unfinished text too; messages wait for the whole line, or one error
    // could be logged several times as it grows.
    if (const std::optional<TProgress> progress = ParseProgress(text))
        emit ProgressChanged(progress->Position, progress->Label);
    if (type != otEntireLine)
        return;
    if (text.startsWith(u"Error:")) {
        ErrorLinesLogged = true;
        emit EventLogged(text, liError);
    } else if (text.startsWith(u"Warning:")) {
        emit EventLogged(text, liWarning);
    }
}

void TExtractionRun::DosCommand2NewLine(const QByteArray& line, TOutputType type)
{
    ChapMemo.AddLine(line, type);
}

void TExtractionRun::DosCommandTerminated(const TCommandEnd& end)
{
    if (!IsRunInProgress())
        return;
    // Also the index of the next command: after the first of two it is 1, and RunNextOrFinish
    // starts Commands[1].
    ++FinishedRuns;
    if (IsFailure(end.Outcome))
        ReportFailure(DosCommand.Command(), end, ErrorLinesLogged);
    RunNextOrFinish();
}

void TExtractionRun::DosCommand2Terminated(const TCommandEnd& end)
{
    // The runner itself counts as stopped before this handler runs, so CaptureRunning is what
    // tells that the capture's end has been handled.
    CaptureRunning = false;
    CaptureOutcome = end.Outcome;
    // The tool's own messages share the output with the chapters text.
    const QStringList warnings = ChapMemo.TakeToolMessages(QStringLiteral("Warning:"));
    const QStringList errors = ChapMemo.TakeToolMessages(QStringLiteral("Error:"));
    if (RunKind != TRunKind::Extraction || !ChaptersTicked) {
        // A capture of page 2 alone: only a missing tool is worth telling.
        if (end.Outcome == TCommandOutcome::FailedToStart)
            emit MessageBoxRequested({TMessageBox::Error, TMessageBox::Ok, StartFailureText(DosCommand2.Command())});
        return;
    }
    for (const QString& warning : warnings)
        emit EventLogged(warning, liWarning);
    for (const QString& error : errors)
        emit EventLogged(error, liError);
    if (IsFailure(end.Outcome))
        ReportFailure(DosCommand2.Command(), end, !errors.isEmpty());
    CompleteRun();
}

void TExtractionRun::RunNextOrFinish()
{
    // After an abort or a missing tool the remaining commands are skipped, yet the run still
    // closes through CompleteRun.
    if (!AbortRequested && !ToolMissing && FinishedRuns < static_cast<int>(Commands.size())) {
        ErrorLinesLogged = false;
        DosCommand.Start(Commands[FinishedRuns]);
        return;
    }
    MainCommandsDone = true;
    CompleteRun();
}

// Closes the run once. It is called at the end of the main commands, at the end of the run's
// capture and from the queued call in StartRun; the first call that finds both parts done does the
// work, and a later one finds RunKind at None.
void TExtractionRun::CompleteRun()
{
    if (!IsRunInProgress() || !MainCommandsDone)
        return;
    const bool chapters = RunKind == TRunKind::Extraction && ChaptersTicked;
    if (chapters && CaptureRunning)
        return; // the capture's termination comes back here
    // A failed or stopped capture holds an error message or a cut text.
    if (chapters && CaptureOutcome && IsCompleted(*CaptureOutcome))
        WriteChapterFile();

    const bool uncat = RunKind == TRunKind::Uncat;
    QString message;
    int icon = liInformation;
    // Chosen after the chapter file is written, as a failure there sets RunFailed. An abort
    // outranks a failure, so a run with both is reported as aborted.
    if (AbortRequested) {
        message = uncat ? QStringLiteral("Uncat operation aborted.") : QStringLiteral("Extraction aborted.");
        icon = liWarning;
    } else if (RunFailed) {
        message = uncat ? QStringLiteral("Uncat operation failed.") : QStringLiteral("Extraction failed.");
        icon = liError;
    } else {
        message = uncat ? QStringLiteral("Uncat operation finished.") : QStringLiteral("Extraction complete sucessfully.");
    }
    // Reset before the signals, so that a RunFinished handler can start the next run.
    RunKind = TRunKind::None;
    AbortRequested = false;
    ChaptersTicked = false;
    emit ProgressChanged(0, QStringLiteral("0 %"));
    emit EventLogged(message, icon);
    emit RunFinished();
}

void TExtractionRun::WriteChapterFile()
{
    const QString error = ChapMemo.WriteTo(ChapterFile);
    if (error.isEmpty())
        return;
    RunFailed = true;
    emit EventLogged(QStringLiteral("The chapters could not be written to \"%1\": %2")
                         .arg(QDir::toNativeSeparators(ChapterFile), error),
                     liError);
}

void TExtractionRun::ReportFailure(const TCommand& command, const TCommandEnd& end, bool errorLinesLogged)
{
    RunFailed = true;
    const QString tool = FileNamePart(command.Program());
    switch (end.Outcome) {
    case TCommandOutcome::FailedToStart: {
        const QString text = StartFailureText(command);
        // The main runner and the run's capture use the same mkvextract: if it is missing, both
        // can report here, which gives two log lines but one box.
        const bool firstMissing = !ToolMissing;
        ToolMissing = true; // every further command would fail the same way: no more starts, one box
        emit EventLogged(text, liError);
        if (firstMissing)
            emit MessageBoxRequested({TMessageBox::Error, TMessageBox::Ok, text});
        break;
    }
    case TCommandOutcome::Crashed:
        emit EventLogged(QStringLiteral("%1 crashed.").arg(tool), liError);
        break;
    case TCommandOutcome::Failed:
        // The tool's own error lines already tell the cause; the exit code is logged when there
        // were none.
        if (!errorLinesLogged)
            emit EventLogged(QStringLiteral("%1 ended with exit code %2.").arg(tool, QString::number(end.ExitCode)), liError);
        break;
    default:
        break;
    }
}
