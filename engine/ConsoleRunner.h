#pragma once

#include "Command.h"
#include "CommandOutcome.h"
#include "LineSplitter.h"

#include <QObject>
#include <QProcess>

// Runs one outside command at a time, with standard output and standard error
// merged, and hands its output over line by line. Everything happens on the thread
// that owns the runner: QProcess reports there, so no reading thread is needed, and
// nothing here ever waits for a process.
//
// The command runs in a process group of its own, so that stopping it also ends
// whatever it started (the children of a wrapper script); a child that made a group or
// a session of its own is found below it and ended too. On Linux the command also dies
// when this program is killed or crashes; as the system ties that to the thread that
// started it, a runner lives on a thread that lasts as long as its commands (the
// program's main thread).
class TConsoleRunner : public QObject
{
    Q_OBJECT

public:
    explicit TConsoleRunner(QObject* parent = nullptr);
    // A command still running is killed, without a termination signal.
    ~TConsoleRunner() override;

    // Starts the command; a command this runner still runs is killed first, without
    // a termination signal of its own. workingFolder: a folder held open that the
    // command runs in, or -1 for this program's own.
    void Start(const TCommand& command, int workingFolder = -1);

    // The environment of the commands started from now on (by default this program's).
    void SetEnvironment(const QProcessEnvironment& environment) { Environment = environment; }

    // Kills the running process group at once; Terminated still follows, as Stopped.
    void Stop();

    // True from a start until the process has ended or a stop was asked.
    bool IsRunning() const { return Running; }

    const TCommand& Command() const { return CurrentCommand; }

signals:
    void NewLine(const QByteArray& line, TOutputType type);
    // Once per start, after the last line, never from inside Start.
    void Terminated(const TCommandEnd& end);

private:
    void ProcessReadyRead();
    void ProcessFinished(int exitCode, QProcess::ExitStatus status);
    void ProcessErrorOccurred(QProcess::ProcessError error);
    void DeliverOutput();
    void Terminate(const TCommandEnd& end);
    void KillSilently();

    QProcess* Process = nullptr; // a child of this runner while it is the current one
    TLineSplitter Splitter;
    TCommand CurrentCommand;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    bool Running = false;
    bool StopRequested = false;
    quint64 StartCount = 0;
};

