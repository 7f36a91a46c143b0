/*
 * Runs one external command at a time through a QProcess and turns its output into line signals
 * followed by an end signal. Output goes from the process through the splitter to NewLine; a
 * finish or a failed start goes through Terminate, which queues Terminated. Start silently ends a
 * command that is still running, so a restart gives no end signal for the old one.
 */
#include "ConsoleRunner.h"

TConsoleRunner::TConsoleRunner(QObject* parent)
    : QObject(parent)
{
    Process.setProcessChannelMode(QProcess::MergedChannels);
    // Nothing is ever written to the tool.
    Process.setStandardInputFile(QProcess::nullDevice());
    connect(&Process, &QProcess::readyRead, this, &TConsoleRunner::ProcessReadyRead);
    connect(&Process, &QProcess::finished, this, &TConsoleRunner::ProcessFinished);
    connect(&Process, &QProcess::errorOccurred, this, &TConsoleRunner::ProcessErrorOccurred);
}

TConsoleRunner::~TConsoleRunner()
{
    KillSilently();
}

void TConsoleRunner::Start(const TCommand& command)
{
    KillSilently();
    // Invalidates an end signal of the previous command that is still queued.
    ++StartCount;
    CurrentCommand = command;
    Splitter.Reset();
    Running = true;
    StopRequested = false;
    Process.start(command.Program(), command.Arguments(), QIODevice::ReadOnly);
}

void TConsoleRunner::Stop()
{
    if (!Running)
        return;
    // Cleared at once, though Terminated follows later, when the killed process has reported its
    // finish.
    Running = false;
    StopRequested = true;
    Process.kill();
}

void TConsoleRunner::ProcessReadyRead()
{
    DeliverOutput();
}

void TConsoleRunner::ProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    // Reads what is left first, so the last lines reach the handlers before the end signal.
    DeliverOutput();
    // A killed process also ends as CrashExit, so StopRequested goes along to tell a stop from a
    // crash.
    Terminate({CommandOutcome(false, StopRequested, status == QProcess::CrashExit, exitCode), exitCode});
}

void TConsoleRunner::ProcessErrorOccurred(QProcess::ProcessError error)
{
    // The other errors are followed by finished().
    if (error == QProcess::FailedToStart)
        Terminate({CommandOutcome(true, StopRequested, false, -1), -1});
}

void TConsoleRunner::DeliverOutput()
{
    const QByteArray bytes = Process.readAll();
    for (const TOutputLine& line : Splitter.Feed(bytes))
        emit NewLine(line.Text, line.Type);
}

void TConsoleRunner::Terminate(const TCommandEnd& end)
{
    Running = false;
    // Queued, so that a handler may start the next command and a start failure never
    // reaches the caller of Start from inside it.
    QMetaObject::invokeMethod(
        this,
        [this, end, start = StartCount] {
            if (start == StartCount)
                emit Terminated(end);
        },
        Qt::QueuedConnection);
}

void TConsoleRunner::KillSilently()
{
    if (Process.state() == QProcess::NotRunning)
        return;
    // Blocked signals keep the old command's output and finish from the handlers. The wait has no
    // time limit because QProcess cannot start a program while the last one is running.
    const QSignalBlocker blocker(Process);
    Process.kill();
    Process.waitForFinished(-1);
    Process.readAll();
}

QString StartFailureText(const TCommand& command)
{
    return command.Line() + QStringLiteral(" doesn't exist.");
}
