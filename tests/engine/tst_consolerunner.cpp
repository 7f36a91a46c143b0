/*
 * Runs real shell scripts and a real mkvextract through TConsoleRunner and checks the lines and
 * the ending it reports. Simple cases go through Run, which spins an event loop until Terminated
 * comes; the others drive a runner by hand to stop, restart or destroy it in the middle of a
 * command. Tests about process groups learn a process ID from the script's own output, then poll
 * until that process is gone. Since an ending is not reported from inside Start or Stop, a test
 * has to wait on the event loop before it looks at the result.
 */
#include "ConsoleRunner.h"
#include "TestFiles.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace
{

// The script stays one word after -c, so sh does the splitting, quoting and redirection, and the
// runner sees a plain program with two arguments.
TCommand Shell(const QString& script)
{
    TCommand command(QStringLiteral("/bin/sh"));
    command.AddWord(QStringLiteral("-c"));
    command.AddWord(script);
    return command;
}

struct TRecorded
{
    // In the order the signals came, beginnings of unfinished lines included.
    QList<TOutputLine> Lines;
    TCommandEnd End;
};

// Runs the command to its end and keeps what the runner said.
TRecorded Run(const TCommand& command)
{
    TConsoleRunner runner;
    TRecorded recorded;
    // Connected before Start, so that no line can be missed.
    QObject::connect(&runner, &TConsoleRunner::NewLine, [&](const QByteArray& line, TOutputType type) {
        recorded.Lines.append({line, type});
    });
    QSignalSpy terminated(&runner, &TConsoleRunner::Terminated);
    runner.Start(command);
    // A command that hangs for 20 seconds is recorded as Stopped, an outcome no caller of Run
    // expects, so the caller's own comparison fails.
    if (terminated.wait(20000))
        recorded.End = terminated.front().front().value<TCommandEnd>();
    else
        recorded.End.Outcome = TCommandOutcome::Stopped;
    return recorded;
}

// A wrapper script: it starts a child that would outlive it (in a session of its
// own, out of the wrapper's process group, when asked), says the child's process ID,
// and waits.
TCommand WrapperWithChild(bool ownSession = false)
{
    // The ID in $! is that of the sleep with setsid too: a background child of a script leads no
    // process group, so setsid need not fork and turns into the sleep by exec. The final wait
    // keeps the wrapper itself alive.
    return Shell(ownSession ? "setsid sleep 60 & echo $!; wait" : "sleep 60 & echo $!; wait");
}

// Beginnings are dropped because their text comes again in the entire line, and how many there are
// depends on how the output fell into reads.
QByteArrayList EntireLines(const QList<TOutputLine>& lines)
{
    QByteArrayList texts;
    for (const TOutputLine& line : lines)
        if (line.Type == otEntireLine)
            texts.append(line.Text);
    return texts;
}

} // namespace

class TConsoleRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void ToolOutputLineByLine();
    void MergedOutputAndExitCode();
    void Crash();
    void UnfinishedLastLine();
    void StartFailure();
    void StopKillsAtOnce();
    void RestartKillsTheFormerCommandSilently();
    void StopEndsTheWholeProcessGroup_data();
    void StopEndsTheWholeProcessGroup();
    void DestructionEndsTheWholeProcessGroup();
    void TheCommandDiesWithAKilledProgram();
};

void TConsoleRunnerTest::ToolOutputLineByLine()
{
    QTemporaryDir out;
    TCommand command(QStringLiteral("mkvextract"));
    command.AddWord("tracks");
    command.AddWord(qEnvironmentVariable("QORVEX_MEDIA_DIR") + "/movie.mkv");
    command.AddWord("1:" + out.filePath("audio.ac3"));
    // The checks below look for English words, which the tool would otherwise take from the
    // locale.
    command.AddWord("--ui-language");
    command.AddWord("en_US");
    const TRecorded recorded = Run(command);

    QCOMPARE(recorded.End.Outcome, TCommandOutcome::Succeeded);
    const QByteArrayList lines = EntireLines(recorded.Lines);
    // One line naming the track and at least two progress reports, so the loop below has something
    // to check.
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.front().startsWith("Extracting track 1 with the CodecID 'A_AC3'"));
    // Each progress report ends with a lone CR and is a line of its own.
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith("Progress: ") && lines[i].endsWith('%'), lines[i]);
    QCOMPARE(lines.back(), "Progress: 100%");
}

void TConsoleRunnerTest::MergedOutputAndExitCode()
{
    const TRecorded recorded = Run(Shell("echo out; echo err >&2; exit 3"));
    QCOMPARE(EntireLines(recorded.Lines), (QByteArrayList{"out", "err"}));
    QCOMPARE(recorded.End.Outcome, TCommandOutcome::Failed);
    // The code itself is kept beside the outcome. Code 3 is a failure, while code 1 in
    // UnfinishedLastLine counts as success with warnings.
    QCOMPARE(recorded.End.ExitCode, 3);
}

void TConsoleRunnerTest::Crash()
{
    // $$ is the shell's own ID, so the command itself dies of the signal instead of returning an
    // exit code.
    QCOMPARE(Run(Shell("kill -SEGV $$")).End.Outcome, TCommandOutcome::Crashed);
}

void TConsoleRunnerTest::UnfinishedLastLine()
{
    const TRecorded recorded = Run(Shell("printf 'one\\nno end'; exit 1"));
    // Nothing ends this text but the end of the process, yet it has to come as an entire line.
    QCOMPARE(recorded.Lines.back(), (TOutputLine{"no end", otEntireLine}));
    QCOMPARE(recorded.End.Outcome, TCommandOutcome::SucceededWithWarnings);
}

void TConsoleRunnerTest::StartFailure()
{
    TCommand command(QStringLiteral("/nonexistent/mkvextract"));
    command.AddWord("chapters");
    command.AddWord("/video/movie.mkv");
    TConsoleRunner runner;
    QSignalSpy terminated(&runner, &TConsoleRunner::Terminated);
    runner.Start(command);
    QCOMPARE(terminated.size(), 0); // never from inside Start
    QVERIFY(terminated.wait(10000));
    const TCommandEnd end = terminated.front().front().value<TCommandEnd>();
    QCOMPARE(end.Outcome, TCommandOutcome::FailedToStart);
    QCOMPARE(end.StartError, StartErrorOf(command.Program()));
    QVERIFY(!runner.IsRunning());
}

void TConsoleRunnerTest::StopKillsAtOnce()
{
    TConsoleRunner runner;
    QSignalSpy terminated(&runner, &TConsoleRunner::Terminated);
    // With exec the sleep replaces the shell, so the process started is the one to kill and no
    // child is involved.
    runner.Start(Shell("exec sleep 60"));
    QVERIFY(runner.IsRunning());
    runner.Stop();
    QVERIFY(!runner.IsRunning());
    // The spy's wait counts only what arrives during it, so this also shows that Terminated does
    // not come from inside Stop.
    QVERIFY(terminated.wait(10000));
    QCOMPARE(terminated.size(), 1);
    QCOMPARE(terminated.front().front().value<TCommandEnd>().Outcome, TCommandOutcome::Stopped);
}

void TConsoleRunnerTest::RestartKillsTheFormerCommandSilently()
{
    TConsoleRunner runner;
    QList<QByteArray> lines;
    connect(&runner, &TConsoleRunner::NewLine, [&](const QByteArray& line) { lines.append(line); });
    QSignalSpy terminated(&runner, &TConsoleRunner::Terminated);
    runner.Start(Shell("echo first; exec sleep 60"));
    // The restart has to come after the first command has spoken, or it could be killed before it
    // wrote anything.
    QTRY_COMPARE(lines, QList<QByteArray>{"first"});
    // Turns null when the process object is deleted, which is how the test sees below that it was
    // let go.
    const QPointer<QProcess> former = runner.findChild<QProcess*>();
    QVERIFY(former);
    runner.Start(Shell("echo second"));
    QVERIFY(terminated.wait(10000));
    // The former process is let go once it has ended: by then all it said has come.
    QTRY_VERIFY(former.isNull());
    // Delivers what is still queued, so that a late second Terminated would be counted.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(terminated.size(), 1);
    QCOMPARE(terminated.front().front().value<TCommandEnd>().Outcome, TCommandOutcome::Succeeded);
    QCOMPARE(lines, (QList<QByteArray>{"first", "second"}));
}

void TConsoleRunnerTest::StopEndsTheWholeProcessGroup_data()
{
    // Signalling only the process group would pass the first row and fail the second.
    QTest::addColumn<bool>("ownSession");
    QTest::newRow("a child in the group") << false;
    QTest::newRow("a child in a session of its own") << true;
}

void TConsoleRunnerTest::StopEndsTheWholeProcessGroup()
{
    QFETCH(bool, ownSession);
    TConsoleRunner runner;
    QByteArray child;
    connect(&runner, &TConsoleRunner::NewLine, [&](const QByteArray& line) { child = line; });
    QSignalSpy terminated(&runner, &TConsoleRunner::Terminated);
    runner.Start(WrapperWithChild(ownSession));
    QTRY_VERIFY(!child.isEmpty());
    // Without this, a child that had died by itself would pass the last check.
    QVERIFY(IsAlive(child));
    runner.Stop();
    QVERIFY(terminated.wait(10000));
    QCOMPARE(terminated.front().front().value<TCommandEnd>().Outcome, TCommandOutcome::Stopped);
    QTRY_VERIFY(!IsAlive(child));
}

void TConsoleRunnerTest::DestructionEndsTheWholeProcessGroup()
{
    // Declared outside the block, since the ID is needed after the runner is gone.
    QByteArray child;
    {
        TConsoleRunner runner;
        connect(&runner, &TConsoleRunner::NewLine, [&](const QByteArray& line) { child = line; });
        runner.Start(WrapperWithChild());
        QTRY_VERIFY(!child.isEmpty());
    }
    QTRY_VERIFY(!IsAlive(child));
}

// A program killed outright (SIGKILL, a crash) cannot stop its command: the command
// must end by itself then, rather than run on alone.
void TConsoleRunnerTest::TheCommandDiesWithAKilledProgram()
{
    QProcess parent;
    // The ID printed by echo $$ stays valid because exec keeps the process and only changes its
    // program.
    parent.start(QStringLiteral(QORVEX_RUNNER_PARENT), {"/bin/sh", "-c", "echo $$; exec sleep 60"});
    QVERIFY(parent.waitForStarted(10000));
    QTRY_VERIFY(parent.canReadLine());
    const QByteArray child = parent.readLine().trimmed();
    QVERIFY(IsAlive(child));
    // This is SIGKILL on Unix: no handler or destructor of the parent gets to run.
    parent.kill();
    QVERIFY(parent.waitForFinished(10000));
    // Kept in a variable instead of verified at once, so that a sleep still running is killed
    // before the failing check leaves the test.
    const bool ended = QTest::qWaitFor([&child] { return !IsAlive(child); }, 10000);
    if (!ended)
        ::kill(child.toInt(), SIGKILL);
    QVERIFY(ended);
}

QTEST_GUILESS_MAIN(TConsoleRunnerTest)
#include "tst_consolerunner.moc"
