/*
 * Runs the uncat tool on one input through a TConsoleRunner and turns its output and ending into
 * signals. Start checks the folder and the tool, resets the fields of the previous run and
 * launches; RunnerNewLine reports progress and logs messages; RunnerTerminated judges the ending
 * and emits RunFinished last. Position and ErrorLinesLogged carry what the output showed over to
 * that judgement.
 */
#include "UncatRun.h"

#include "OutcomeTexts.h"
#include "Progress.h"
#include "UncatCommand.h"

#include <QCoreApplication>

TUncatRun::TUncatRun(const QString& programFolder, QObject* parent)
    : QObject(parent)
    , ProgramFolder(programFolder)
{
    connect(&Runner, &TConsoleRunner::NewLine, this, &TUncatRun::RunnerNewLine);
    connect(&Runner, &TConsoleRunner::Terminated, this, &TUncatRun::RunnerTerminated);
}

bool TUncatRun::Start(const QString& toolFolder, const QString& inputPath)
{
    // Refused without a message box; going on would reset the fields the current run still uses.
    if (IsRunning())
        return false;
    if (toolFolder.isEmpty()) {
        emit MessageBoxRequested({TMessageKind::Warning, TMessageButtons::Ok, MissingToolFolderText()});
        return false;
    }
    const TUncatSearch search{toolFolder, ProgramFolder};
    const QString tool = FindUncatTool(search);
    if (tool.isEmpty()) {
        emit MessageBoxRequested({TMessageKind::Warning, TMessageButtons::Yes, MissingUncatText(search)});
        return false;
    }
    ErrorLinesLogged = false;
    Position = 0;
    // Sent before the launch, so that listeners hear of the start before any output or failure of
    // the tool.
    emit RunStarted();
    emit EventLogged(QCoreApplication::translate("UncatRun", "Uncat is running..."), liInformation);
    Runner.Start(BuildUncatCommand(tool, inputPath));
    return true;
}

bool TUncatRun::ToolFound(const QString& toolFolder) const
{
    // Makes the same search as Start, on the disk at each call, so the answer follows files that
    // come or go.
    return !FindUncatTool({toolFolder, ProgramFolder}).isEmpty();
}

void TUncatRun::Abort()
{
    Runner.Stop();
}

void TUncatRun::RunnerNewLine(const QByteArray& line, TOutputType type)
{
    const QString text = QString::fromLocal8Bit(line);
    // Progress is read from every piece of output, before the test for an entire line; the error
    // and warning lines below are logged only when entire.
    if (const std::optional<TProgress> progress = ParseProgress(text)) {
        Position = progress->Position;
        emit ProgressChanged(progress->Position, progress->Label);
    }
    if (type != otEntireLine)
        return;
    if (text.startsWith(u"Error:")) {
        // Makes RunnerTerminated leave out the exit code's text for a failed run.
        ErrorLinesLogged = true;
        emit EventLogged(text, liError);
    } else if (text.startsWith(u"Warning:")) {
        emit EventLogged(text, liWarning);
    }
}

void TUncatRun::RunnerTerminated(const TCommandEnd& end)
{
    const QString ending = ToolEndText(Runner.Command().Program(), end);
    // Logs only the cause, where there is one to tell; the line on how the operation ended follows
    // for every outcome. A tool that failed to start also gets a message box.
    switch (end.Outcome) {
    case TCommandOutcome::FailedToStart:
        emit EventLogged(ending, liError);
        emit MessageBoxRequested({TMessageKind::Error, TMessageButtons::Ok, ending});
        break;
    case TCommandOutcome::Crashed:
        emit EventLogged(ending, liError);
        break;
    case TCommandOutcome::Failed:
        // The tool's own error lines say more than its exit code.
        if (!ErrorLinesLogged)
            emit EventLogged(ending, liError);
        break;
    default:
        break;
    }
    // Stopped is tested before IsFailure, so that an abort is reported as such and not as a
    // failure.
    TRunEnd runEnd = TRunEnd::Complete;
    if (end.Outcome == TCommandOutcome::Stopped) {
        runEnd = TRunEnd::Aborted;
        emit EventLogged(QCoreApplication::translate("UncatRun", "Uncat operation aborted."), liWarning);
    } else if (IsFailure(end.Outcome)) {
        runEnd = TRunEnd::Failed;
        emit EventLogged(QCoreApplication::translate("UncatRun", "Uncat operation failed."), liError);
    } else {
        emit EventLogged(QCoreApplication::translate("UncatRun", "Uncat operation finished."), liInformation);
    }
    // Position is the last progress read, or 0 when the tool gave none.
    emit ProgressChanged(RunEndPosition(runEnd, Position), RunEndTexts(runEnd).Label);
    emit RunFinished(runEnd);
}
