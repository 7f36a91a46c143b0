#include "ConsoleRunner.h"

#ifdef Q_OS_UNIX
#include "ProcessTree.h"
#endif

#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace
{

// Ends the process, every process in its group, and every process below it that left
// the group.
void KillGroup(QProcess& process)
{
#ifdef Q_OS_UNIX
    // Until the child has made its group there is none, and killing the process is enough.
    if (const qint64 pid = process.processId(); pid > 0)
        KillProcessTree(static_cast<pid_t>(pid));
#endif
    process.kill();
}

// Qt names the system call that failed ("execvp: No such file or directory"); a person
// needs only the system's reason.
QString StartFailureReason(const QString& qtText)
{
    const qsizetype call = qtText.indexOf(QLatin1String("execv"));
    const qsizetype reason = call < 0 ? -1 : qtText.indexOf(QLatin1String(": "), call);
    return reason < 0 ? qtText : qtText.mid(reason + 2);
}

} // namespace

TConsoleRunner::TConsoleRunner(QObject* parent)
    : QObject(parent)
{
}

TConsoleRunner::~TConsoleRunner()
{
    KillSilently();
}

void TConsoleRunner::Start(const TCommand& command, int workingFolder)
{
    KillSilently();
    ++StartCount;
    CurrentCommand = command;
    Splitter.Reset();
    Running = true;
    StopRequested = false;

    Process = new QProcess(this);
    Process->setProcessChannelMode(QProcess::MergedChannels);
    Process->setProcessEnvironment(Environment);
    // Nothing is ever written to the tool.
    Process->setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    Process->setChildProcessModifier([workingFolder, parent = ::getpid()] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        // The command dies with this program when that is killed or crashes: in a group
        // of its own, the terminal's signals miss it. Had the program died before this
        // call, no signal would come: the command does not start then.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
#else
        Q_UNUSED(parent);
#endif
        // The folder itself, wherever its path leads by now.
        if (workingFolder >= 0 && ::fchdir(workingFolder) != 0)
            ::_exit(127);
    });
#else
    Q_UNUSED(workingFolder);
#endif
    connect(Process, &QProcess::readyRead, this, &TConsoleRunner::ProcessReadyRead);
    connect(Process, &QProcess::finished, this, &TConsoleRunner::ProcessFinished);
    connect(Process, &QProcess::errorOccurred, this, &TConsoleRunner::ProcessErrorOccurred);
    Process->start(command.Program(), command.Arguments(), QIODevice::ReadOnly);
}

void TConsoleRunner::Stop()
{
    if (!Running)
        return;
    Running = false;
    StopRequested = true;
    KillGroup(*Process);
}

void TConsoleRunner::ProcessReadyRead()
{
    DeliverOutput();
}

void TConsoleRunner::ProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    DeliverOutput();
    if (const std::optional<TOutputLine> rest = Splitter.Finish())
        emit NewLine(rest->Text, rest->Type);
    Terminate({CommandOutcome(false, StopRequested, status == QProcess::CrashExit, exitCode), exitCode, {}});
}

void TConsoleRunner::ProcessErrorOccurred(QProcess::ProcessError error)
{
    // The other errors are followed by finished().
    if (error == QProcess::FailedToStart)
        Terminate({CommandOutcome(true, StopRequested, false, -1), -1, StartFailureReason(Process->errorString())});
}

void TConsoleRunner::DeliverOutput()
{
    const QByteArray bytes = Process->readAll();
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

// Lets go of the current process without waiting for it: a running one is killed
// and its object deleted once it has ended, which the event loop reports.
void TConsoleRunner::KillSilently()
{
    QProcess* process = std::exchange(Process, nullptr);
    if (!process)
        return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    process->setParent(nullptr);
    connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            process->deleteLater();
    });
    KillGroup(*process);
}

